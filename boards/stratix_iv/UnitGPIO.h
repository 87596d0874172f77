// Strelk's GPIO dialog: the cards and prefixes of the two 40-pin GPIO headers
// that take port HSMC-C's place in GPIO mode. An 80-pin card chosen on one
// header takes the other one too, showing the prefix of the header the user
// edits. The dialog keeps its values between showings: OK keeps what the
// controls show, Cancel drops it.
#pragma once

#include <string>

#include "app/ConfigBase.h"
#include "model/BoardRecords.h"
#include "ui/Ui.h"

class TFormGPIO : public ui::TForm {
public:
    using TCardList = TConfigBase<STRELK_CONFIG>;

    // Made once by the Strelk form, which owns it (it goes with the form).
    explicit TFormGPIO(ui::TComponent* owner);

    // The card list both combos show (entry i is item i); the Strelk form
    // fills the combos from it.
    void SetDaughterList(const TCardList* list) { m_pDaughterList = list; }
    const TCardList* DaughterList() const { return m_pDaughterList; }
    // The kept values: a combo item per header and its prefix.
    void SetGpio0Index(int index);
    void SetGpio1Index(int index);
    int GetGpio0Index() const { return m_nGpio0Index; }
    int GetGpio1Index() const { return m_nGpio1Index; }
    void SetGpio0Prefix(const std::string& prefix);
    void SetGpio1Prefix(const std::string& prefix);
    const std::string& GetGpio0Prefix() const { return m_Gpio0Prefix; }
    const std::string& GetGpio1Prefix() const { return m_Gpio1Prefix; }
    // The card of a combo item (0 for none or an item outside the list).
    u8 CardAt(int item) const;

    ui::TGroupBox* GroupBoxGpio;
    ui::TLabel* LabelGpio0;
    ui::TComboBox* ComboBoxGpio0;
    ui::TLabel* LabelPrefixGpio0;
    ui::TEdit* EditPrefixGpio0;
    ui::TImage* ImageGpio0;
    ui::TLabel* LabelGpio1;
    ui::TComboBox* ComboBoxGpio1;
    ui::TLabel* LabelPrefixGpio1;
    ui::TEdit* EditPrefixGpio1;
    ui::TImage* ImageGpio1;
    ui::TButton* ButtonOk;
    ui::TButton* ButtonCancel;

    // Handlers.
    void FormShow(ui::TObject* Sender);
    void ComboBoxGpioChange(ui::TObject* Sender);
    // A prefix edit as the user types: coupled by an 80-pin card, the locked
    // header shows the same prefix.
    void EditPrefixGpioChange(ui::TObject* Sender);
    void ButtonOkClick(ui::TObject* Sender);
    void ButtonCancelClick(ui::TObject* Sender);

    // The card pictures of the two headers.
    void UpdateImages();
    // The pair: the header of the sending combo leads (GPIO-0 for
    // ComboBoxGpio0, GPIO-1 for any other sender, the dialog itself at
    // FormShow among them).
    void SyncGpioPair(ui::TObject* Sender);

private:
    int m_nGpio0Index = 0;
    int m_nGpio1Index = 0;
    std::string m_Gpio0Prefix;
    std::string m_Gpio1Prefix;
    const TCardList* m_pDaughterList = nullptr;
};
