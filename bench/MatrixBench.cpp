// Time to generate the whole catalogue: every board form with every choice
// that changes the output (the matrix the outside-tool test checks), each
// configuration set on a fresh form, built into a board model and written
// as a project into a temporary folder. Tool runs are not part of it.
//
// Counters: projects and pins of the matrix, projects per second, and the
// CPU seconds spent in the generator itself (building the texts and writing
// the files; in user code and in the system) beside the whole walk (forms,
// board models and files).
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/UnitMain.h"
#include "generator/Quillon.h"
#include "platform/Messages.h"
#include "platform/Platform.h"
#include "tests/matrix/BoardMatrix.h"
#include "ui/Ui.h"

namespace {

// The process's CPU seconds so far, in user code and in the system.
struct TCpu {
    double User = 0, System = 0;
};
TCpu CpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
    return {seconds(u.ru_utime), seconds(u.ru_stime)};
}

class ScratchProgram {
public:
    ScratchProgram() {
        std::string pattern = std::filesystem::temp_directory_path().string() + "/quillon-matrix-XXXXXX";
        std::vector<char> buf(pattern.begin(), pattern.end());
        buf.push_back('\0');
        if (mkdtemp(buf.data())) m_Path = std::string(buf.data()) + "/";
        platform::SetProgramPathForTesting(m_Path + "quillon");
    }
    ~ScratchProgram() {
        platform::SetProgramPathForTesting("");
        std::error_code ec;
        if (!m_Path.empty()) std::filesystem::remove_all(m_Path, ec);
    }
    const std::string& Path() const { return m_Path; }

private:
    std::string m_Path;
};

void BM_GenerateWholeMatrix(benchmark::State& state) {
    ScratchProgram program;
    if (program.Path().empty()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    // Boxes (none are expected) must not stop the run.
    platform::SetMessageHandler([](platform::MsgType, platform::MsgButtons, const std::string&) { return 1; });
    auto main = std::make_unique<TFormMain>(nullptr);
    long projects = 0, pins = 0;
    TCpu generatorCpu;
    for (auto _ : state) {
        projects = pins = 0;
        generatorCpu = {};
        for (MAINBOARD_ID id : TFormMain::BoardsWithForms()) {
            const std::string root = program.Path() + "m/";
            board_matrix::TWalker walker(*main, root, [&](board_matrix::TProject& p, const TMainBoard* board) {
                if (board == nullptr) return;
                platform::ForceDirectories(p.Folder);
                const TCpu start = CpuSeconds();
                TQuillon generator;
                if (generator.Generate(board, p.Folder + p.Name + ".qpf")) {
                    ++projects;
                    pins += p.Pins;
                }
                const TCpu end = CpuSeconds();
                generatorCpu.User += end.User - start.User;
                generatorCpu.System += end.System - start.System;
            });
            walker.Walk(id);
        }
    }
    main.reset();
    platform::SetMessageHandler(nullptr);
    state.counters["projects"] = static_cast<double>(projects);
    state.counters["pins"] = static_cast<double>(pins);
    state.counters["projects_per_s"] =
        benchmark::Counter(static_cast<double>(projects), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["generator_cpu_s"] = generatorCpu.User + generatorCpu.System;
    state.counters["generator_user_s"] = generatorCpu.User;
    state.counters["generator_system_s"] = generatorCpu.System;
}
BENCHMARK(BM_GenerateWholeMatrix)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
