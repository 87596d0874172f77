// The board being generated: FPGA identity, the ordered connector list, and
// copies of the settings records that board-specific output reads.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/BoardRecords.h"
#include "model/Connector.h"
#include "model/Enums.h"

class TMainBoard {
public:
    TMainBoard();
    TMainBoard(const TMainBoard&) = delete;
    TMainBoard& operator=(const TMainBoard&) = delete;
    ~TMainBoard();

    // Connectors, in the order of every generated file.
    int AddConnector(TConnector* connector);  // the board owns it; returns its position
    void ClearConnectors();
    int ConnectorCount() const { return static_cast<int>(m_Connectors.size()); }
    TConnector* GetConnector(int i) const;  // null outside 0..ConnectorCount()-1

    // Identity, as the pin-table functions set it.
    const std::string& GetFamily() const { return m_Family; }
    const std::string& GetDevice() const { return m_Device; }
    const std::string& GetPackage() const { return m_Package; }
    const std::string& GetSpeedGradeText() const { return m_SpeedGradeText; }
    int GetPinCount() const { return m_PinCount; }
    int GetSpeedGrade() const { return m_SpeedGrade; }
    int GetBoardId() const { return m_BoardId; }
    u8 BoardId() const { return m_BoardId; }
    std::string GetBoardName() const;

    // Lookups.
    TConnector* FindMasterConnector(int masterId) const;
    bool IsLocationUsed(const std::string& location) const;
    TPin* GetHsmcPinName(int n, int pinIndex) const;
    TPin* GetHsmcPin(int n, int pinIndex) const { return GetHsmcPinName(n, pinIndex); }

    // Text emitters. The per-board members are asserted to be called only
    // for their own board id; GetVerilogExtra and GetQsfExtraAssignments
    // dispatch on m_BoardId.
    // The port list of the top-level module; ok is false when the connectors'
    // pins cannot form a valid port list (the text is then incomplete).
    std::string GetPortList(bool* ok = nullptr) const;
    std::string GetQsfExtraAssignments() const;
    std::string GetQsfExtraAssignmentsWendrip() const;
    std::string GetVerilogExtra() const;
    std::string GetVerilogExtraNellox_X1() const;
    std::string GetVerilogExtraStrelk() const;
    std::string GetVerilogExtraWendrip() const;
    std::string GetVerilogExtraHollent() const;
    // The clock-chip blocks of the Stratix V boards (ExtraS5.cpp).
    std::string GetVerilogExtraUlvaran() const;
    std::string GetVerilogExtraTusvor() const;
    std::string GetVerilogExtraVessamor() const;

    // Supported-board test: a setting of the build.
    static bool IsBoardSupported(int boardId);
    // For tests: the boards of another build's setting (null: this build's).
    static void SetSupportedBoardsForTesting(const std::vector<int>* ids);

    // Prefix-clash checks of the board forms: false with the message set when
    // two ports carry the same card under the same prefix.
    // The shared rule: format names the two ports by their labels, counted
    // from firstLabel ('0' for GPIO-0, 'A' for HSMC-A); with exemptGpio80 an
    // 80-pin GPIO card never clashes.
    static bool CheckPrefixNames(int count, const u8 ids[], const std::string prefixes[], std::string& message,
                                 const char* format, char firstLabel, bool exemptGpio80);
    static bool CheckGpioPrefixNames(int count, const u8 ids[], const std::string prefixes[], std::string& message);
    static bool CheckHsmcPrefixNames(int count, const u8 ids[], const std::string prefixes[], std::string& message);
    static bool CheckFmcPrefixNames(int count, const u8 ids[], const std::string prefixes[], std::string& message);

    // Clock-chip frequency tables: index -> MHz, 0 for an index outside the table.
    static double Si570Frequency(u8 index);
    static double Cdcm61004Frequency(u8 index);
    static double ExtPllFrequency(u8 index);
    static double Si5340aFrequency(u8 index);
    static double Si5340bDdr3Frequency(u8 index);
    static double Si5340bQdr2Frequency(u8 index);
    static double Si5340bPcieFrequency(u8 index);

private:
    std::vector<std::unique_ptr<TConnector>> m_Connectors;

public:
    // Written directly by the pin-table functions.
    int m_PinCount;
    int m_SpeedGrade;
    std::string m_Family;
    std::string m_Device;
    std::string m_Package;
    std::string m_SpeedGradeText;
    u8 m_BoardId;
    NELLOX_X1_CONFIG m_Nellox_X1Config;
    STRELK_CONFIG m_StrelkConfig;
    VESSAMOR_CONFIG m_VessamorConfig;
    ULVARAN_CONFIG m_UlvaranConfig;
    TUSVOR_CONFIG m_TusvorConfig;
    WENDRIP_CONFIG m_WendripConfig;
    ABRISK_CONFIG m_AbriskConfig;
    BELVARN_CONFIG m_BelvarnConfig;
    CORVALE_CONFIG m_CorvaleConfig;
    TAMBLIN_CONFIG m_TamblinConfig;
    HOLLENT_CONFIG m_HollentConfig;
};
