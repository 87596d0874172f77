// Time to generate one complete project of an Elverin-sized board: 158
// on-board pins in 7 groups and both GPIO headers with a 36-pin card, all six
// files written into a temporary folder ($TMPDIR or /tmp).
//
// Two cases: a new project (the usual one: the files do not exist yet; the
// previous iteration's files are removed while the clock is stopped), and a
// project generated again over its own files (each file replaced, which on
// some file systems makes the kernel start writing the data back at once).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "generator/Quillon.h"
#include "tests/generator/SampleBoards.h"

namespace {

class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = std::filesystem::temp_directory_path().string() + "/quillon-bench-XXXXXX";
        std::vector<char> buf(pattern.begin(), pattern.end());
        buf.push_back('\0');
        if (mkdtemp(buf.data())) m_Path = std::string(buf.data()) + "/";
    }
    ~ScratchFolder() {
        std::error_code ec;
        if (!m_Path.empty()) std::filesystem::remove_all(m_Path, ec);
    }
    const std::string& Path() const { return m_Path; }

private:
    std::string m_Path;
};

const char* const kFiles[] = {".qpf", ".qsf", ".v", ".sdc", ".htm"};

void BM_GenerateNewProject(benchmark::State& state) {
    ScratchFolder folder;
    if (folder.Path().empty()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    auto board = sample::ElverinBoard();
    const std::string base = folder.Path() + "elverin_bench";
    for (auto _ : state) {
        TQuillon generator;
        bool ok = generator.Generate(board.get(), base + ".qpf");
        state.PauseTiming();
        for (const char* ext : kFiles) std::remove((base + ext).c_str());
        state.ResumeTiming();
        if (!ok) {
            state.SkipWithError("generation failed");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GenerateNewProject)->Unit(benchmark::kMicrosecond);

void BM_RegenerateProject(benchmark::State& state) {
    ScratchFolder folder;
    if (folder.Path().empty()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    auto board = sample::ElverinBoard();
    const std::string qpf = folder.Path() + "elverin_bench.qpf";
    for (auto _ : state) {
        TQuillon generator;
        if (!generator.Generate(board.get(), qpf)) {
            state.SkipWithError("generation failed");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RegenerateProject)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
