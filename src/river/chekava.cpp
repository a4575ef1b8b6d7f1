#include "river/chekava.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/common.h"
#include "frame/downstream.h"
#include "frame/messages.h"
#include "io/format.h"

namespace tav {

namespace {

// The routines that call the checks, by icall; blank past the tables.
constexpr std::array<std::string_view, 25> chekavaNames = {
    "Powres", "Divres", "Divres2", "Divrpl", "Resrpl", "Rsrspu", "Carrpl", "Resoop", "Powsea",
    "Replace", "Divcar", "Reoper", "Ifrrigx", "Divcar1", "Sjrip", "Evasec", "DivresP2", "DivrplP",
    "Welrig", "DirectEx", "DirectBy", "PowResP", "OopDiv", "Divrig", "",
};
constexpr std::array<std::string_view, 25> chekav2Names = {
    "Powres", "Divres", "Divres", "Divrpl", "Resrpl", "Rsrspu", "Carrpl", "Resoop", "Powsea",
    "Replace", "Divcar", "Reoper", "Ifrrigx", "Divcar1", "Sjrip", "Evasec", "DivresP", "DivrplP",
    "Welrig", "DirectEx", "DirectBy", "RelDep", "", "", "",
};

constexpr float tolerance = -0.001f;                   // cfs
constexpr float afPerCfsMonth = 61.4885f;              // one cfs for 31 days
constexpr std::string_view negativeLine = "(13x,'Negative avail at node ',i5,'. Avail = ',f10.3,' cfs',f10.3,' af')";

// The 8-character name of entry icall.
io::Text<8> nameOf(const std::array<std::string_view, 25>& table, std::int32_t icall) {
    if (icall < 1 || icall > std::int32_t(table.size())) return io::Text<8>();
    return io::Text<8>(table[std::size_t(icall - 1)]);
}

[[noreturn]] void negative(std::string_view lead, std::string_view stopName, const io::Text<8>& routine,
                           std::int32_t node, float cfs, float af) {
    logLine("");
    logLine(std::string(lead) + "Checking Avail going into or out of routine " + std::string(routine.view()));
    logLine(io::formatf(negativeLine, {node, cfs, af}));
    stopSeeLog(stopName);
}

// The count of values below the bound.
inline std::int32_t countLoop(const float* q, std::int32_t n, float below) {
    std::int32_t count = 0;  // (a count, not a flag: the flag's loop stays scalar)
    for (std::int32_t i = 0; i < n; ++i) count += q[i] < below;
    return count;
}

std::int32_t countPlain(const float* q, std::int32_t n, float below) { return countLoop(q, n, below); }

using CountFn = std::int32_t (*)(const float*, std::int32_t, float);

// The same loop in wide vector compares where the processor has them.  The
// copy is chosen on the first check, not by a resolver at load time: a
// resolver of the program itself may run before the program's own
// relocations are done and crash at start-up.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && defined(__linux__) && \
    !defined(__SANITIZE_ADDRESS__)
__attribute__((target("avx2"))) std::int32_t countWide(const float* q, std::int32_t n, float below) {
    return countLoop(q, n, below);
}
CountFn pickCount() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") ? &countWide : &countPlain;
}
#else
CountFn pickCount() { return &countPlain; }
#endif

std::int32_t countBelow(const float* q, std::int32_t n, float below) {
    static const CountFn count = pickCount();
    return count(q, n, below);
}

// The first place of q[lo..hi-1] below the bound, 0-based, or -1.
std::int32_t firstIn(const float* q, std::int32_t lo, std::int32_t hi, float below) {
    if (hi <= lo || countBelow(q + lo, hi - lo, below) == 0) return -1;
    for (std::int32_t i = lo; i < hi; ++i)
        if (q[i] < below) return i;
    return -1;
}

// The first node from..numsta below the bound among the blocks of bits.
std::int32_t firstInBlocks(const float* q, std::int32_t from, std::int32_t numsta, float below, std::uint64_t bits) {
    const std::int32_t size = sy2.nblksz;
    // The blocks before the one of `from` are not looked at.
    const std::int32_t start = (from - 1) / size;
    bits &= ~std::uint64_t(0) << start;
    while (bits != 0) {
        // Each stretch of marked blocks in one scan.
        const std::int32_t b = std::countr_zero(bits);
        const std::int32_t e = b + std::countr_one(bits >> b);
        const std::int32_t lo = std::max(b * size, from - 1), hi = std::min(e * size, numsta);
        if (lo >= numsta) break;
        if (const std::int32_t i = firstIn(q, lo, hi, below); i >= 0) return i + 1;
        if (e >= 64) break;
        bits &= ~std::uint64_t(0) << e;
    }
    return 0;
}

}  // namespace

std::int32_t firstBelow(const Arr1<float>& flows, std::int32_t numsta, float below) {
    if (numsta < 1) return 0;
    return firstIn(stretch(flows, 1, numsta).data(), 0, numsta, below) + 1;
}

std::int32_t firstBelowWritten(const Arr1<float>& flows, std::int32_t from, std::int32_t numsta, float below) {
    if (from > numsta) return 0;
    const float* q = stretch(flows, 1, numsta).data();
    const std::uint64_t bits = sy2.iblkchg;
    const bool marked = &flows == &sy2b.avail && sy2.leaston != 0 && sy2.nblksz > 0 && numsta <= sy2.nchain &&
                        below <= 0 && bits != ~std::uint64_t(0);
    if (!marked) return firstIn(q, from - 1, numsta, below) + 1;
    const std::int32_t found = firstInBlocks(q, from, numsta, below, bits);
    if (checkingShortcuts() && found != firstIn(q, from - 1, numsta, below) + 1)
        shortcutFault("firstBelowWritten: avail changed outside the marked blocks");
    return found;
}

void chekava(std::int32_t icall, std::int32_t numsta, const Arr1<float>& avail) {
    // avail as the walk's rounding left it has no node below zero.
    if (&avail == &sy2b.avail && sy2b.iavchg == 0) {
        if (checkingShortcuts())
            if (firstBelow(avail, numsta, 0.0f) != 0) shortcutFault("chekava: avail changed unmarked");
        return;
    }
    if (const std::int32_t is = firstBelowWritten(avail, 1, numsta, tolerance); is != 0)
        negative("    ChekAva; ", "ChekAva", nameOf(chekavaNames, icall), is, avail(is), avail(is) * afPerCfsMonth);
}

void chekav2(std::int32_t icall, std::int32_t numsta, std::int32_t iout, float fac, const Arr1<float>& avail,
             std::int32_t& imcd, float& avmin) {
    avmin = 99999.0f;
    imcd = 0;
    for (std::int32_t i = 1; i <= numsta; ++i) {
        if (avail(i) < avmin) {
            avmin = avail(i);
            imcd = i;
        }
    }
    if (iout == 1 && avmin < tolerance)
        negative("    ChekAva2; ", "ChekAv2", nameOf(chekav2Names, icall), imcd, avmin, avmin * fac);
}

}  // namespace tav
