// One-shot evaluation of spin-box expressions (parse, fold, evaluate, free) with expr_compute,
// side by side with muParser doing the same work (set the expression, evaluate once), on typical
// inputs and on a long generated expression. Heap allocations per evaluation are counted too.
// After the usual table it prints how many times faster expr_compute is than muParser.
#include "ExprEngine.h"
#include "ExprFunctions_p.h"

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <string>
#include <vector>

// --- Counting every heap allocation of the process

namespace {
unsigned long long allocationCount = 0;

void* counted_allocation(std::size_t size)
{
    ++allocationCount;
    return std::malloc(size ? size : 1);
}
} // namespace

void* operator new(std::size_t size)
{
    if (void* memory = counted_allocation(size))
        return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return counted_allocation(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return counted_allocation(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }

namespace {

struct Input
{
    std::string label;
    std::string ours;
    std::string peer; // muParser spells some names differently
};

// Flat sum of mixed terms, as long as a generous line entry: products, quotients, calls and powers.
std::string long_expression()
{
    std::string text;
    for (int i = 1; i <= 400; ++i) {
        if (i > 1)
            text += i % 3 ? "+" : "-";
        switch (i % 4) {
        case 0: text += "(" + std::to_string(i) + ".25*3-7/4)"; break;
        case 1: text += "sqrt(" + std::to_string(i) + ")"; break;
        case 2: text += "sin(0." + std::to_string(i) + ")^2"; break;
        default: text += std::to_string(i) + ".5/(1+" + std::to_string(i) + ")"; break;
        }
    }
    return text;
}

const std::vector<Input>& inputs()
{
    static const std::vector<Input> table = [] {
        std::vector<Input> rows = {
            {"2*pi", "2*pi", "2*_pi"},
            {"1920/2", "1920/2", "1920/2"},
            {"(3+4)*2^3", "(3+4)*2^3", "(3+4)*2^3"},
            {"sqrt(2)/2", "sqrt(2)/2", "sqrt(2)/2"},
            {"fac 5 + ncr(10,3)", "fac 5 + ncr(10,3)", "fac(5) + ncr(10,3)"},
        };
        const std::string text = long_expression();
        rows.push_back({"long (" + std::to_string(text.size()) + " bytes)", text, text});
        return rows;
    }();
    return table;
}

// The peer, set up once with the two functions it lacks.
struct Peer
{
    Peer()
    {
        parser.DefineFun("fac", &ExprFunctions::factorial);
        parser.DefineFun("ncr", &ExprFunctions::combinations);
    }
    mu::Parser parser;
};

double peer_compute(const std::string& text)
{
    static Peer peer;
    peer.parser.SetExpr(text);
    return peer.parser.Eval();
}

void allocations_per_evaluation(benchmark::State& state, unsigned long long before)
{
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocationCount - before),
                                                  benchmark::Counter::kAvgIterations);
}

void BM_expr_compute(benchmark::State& state, const Input* input)
{
    const char* text = input->ours.c_str();
    const unsigned long long before = allocationCount;
    for (auto _ : state) {
        int position = 0;
        double value = expr_compute(text, &position);
        benchmark::DoNotOptimize(value);
        benchmark::DoNotOptimize(position);
    }
    allocations_per_evaluation(state, before);
}

void BM_muparser(benchmark::State& state, const Input* input)
{
    const unsigned long long before = allocationCount;
    for (auto _ : state) {
        double value = peer_compute(input->peer);
        benchmark::DoNotOptimize(value);
    }
    allocations_per_evaluation(state, before);
}

// Both sides must compute the same value, or the comparison means nothing.
bool same_results()
{
    bool same = true;
    for (const Input& input : inputs()) {
        int position = 0;
        const double ours = expr_compute(input.ours.c_str(), &position);
        const double peer = peer_compute(input.peer);
        if (position != 0 || std::fabs(ours - peer) > 1e-9 * std::fmax(1.0, std::fabs(peer))) {
            std::fprintf(stderr, "results differ for %s: %.17g against %.17g\n", input.label.c_str(), ours, peer);
            same = false;
        }
    }
    return same;
}

// The console table, then one line per input with both CPU times and their ratio (CPU time, so that
// a busy machine disturbs the ratio less).
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            const std::string name = run.benchmark_name();
            const std::size_t slash = name.find('/');
            Timing& timing = timings[name.substr(slash + 1)];
            (name.compare(0, slash, "expr_compute") == 0 ? timing.ours : timing.peer) = run.GetAdjustedCPUTime();
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-24s %16s %16s %14s\n", "input", "expr_compute ns", "muParser ns", "times faster");
        for (const Input& input : inputs()) {
            const auto found = timings.find(input.label);
            if (found == timings.end() || found->second.ours <= 0 || found->second.peer <= 0)
                continue;
            const Timing& timing = found->second;
            std::printf("%-24s %16.1f %16.1f %14.1f\n", input.label.c_str(), timing.ours, timing.peer,
                        timing.peer / timing.ours);
        }
        std::fflush(stdout);
    }

private:
    struct Timing
    {
        double ours = 0;
        double peer = 0;
    };
    std::map<std::string, Timing> timings;
};

} // namespace

int main(int argc, char** argv)
{
    if (!same_results())
        return 1;
    for (const Input& input : inputs()) {
        benchmark::RegisterBenchmark(("expr_compute/" + input.label).c_str(), BM_expr_compute, &input)
            ->Unit(benchmark::kNanosecond);
        benchmark::RegisterBenchmark(("expr_muparser/" + input.label).c_str(), BM_muparser, &input)
            ->Unit(benchmark::kNanosecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
