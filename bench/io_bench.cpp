// Fixed-column reads and edit-descriptor writes: throughput in MB/s of
// record text, so it can be set beside what the disk delivers.
//
//   ReadRecords          the record reader alone (the disk / cache bound)
//   ReadFixedColumns     records read and parsed by "(a12,i8,12f8.0)"
//   ParseRecord          the parse alone, on a record in memory
//   FormatReportLine     a report line made by "(a12,i5,12f8.0,f10.0)"
//   WriteReportLines     the same lines written to a file
//   ReadDirectRecords    every record of a direct-access file, in order
//   WriteDirectRecords   the same records written to a new file
#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <span>
#include <string>

#include "io/format.h"
#include "io/text.h"
#include "io/units.h"

namespace {

namespace fs = std::filesystem;

constexpr int unit = 31;
constexpr const char* layout = "(a12,i8,12f8.0)";

// A 100 MB file of monthly records, made once per benchmark run.
const fs::path& sampleFile() {
    static const fs::path path = [] {
        fs::path p = fs::temp_directory_path() / "tavi_bench_monthly.txt";
        if (fs::exists(p) && fs::file_size(p) > 100'000'000) return p;
        io::open(unit, p.string(), io::Open::replace);
        float x[12];
        for (int r = 0; r < 900'000; ++r) {
            for (int m = 0; m < 12; ++m) x[m] = float((r * 37 + m * 1013) % 99991) * 0.25f;
            io::writef(unit, layout, {io::Text<12>("ST" + std::to_string(r % 5000)), 1950 + r / 5000,
                                      io::seq(x, 12)});
        }
        io::close(unit);
        return p;
    }();
    return path;
}

void BM_ReadRecords(benchmark::State& state) {
    const fs::path& p = sampleFile();
    std::string rec;
    for (auto _ : state) {
        io::open(unit, p.string(), io::Open::old);
        while (io::readRecord(unit, rec) == io::Status::ok) benchmark::DoNotOptimize(rec.data());
        io::close(unit);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(fs::file_size(p)));
}
BENCHMARK(BM_ReadRecords)->Unit(benchmark::kMillisecond);

void BM_ReadFixedColumns(benchmark::State& state) {
    const fs::path& p = sampleFile();
    io::Text<12> id;
    std::int32_t year = 0;
    float x[12];
    for (auto _ : state) {
        io::open(unit, p.string(), io::Open::old);
        while (io::readf(unit, layout, {id, year, io::seq(x, 12)}).ok()) benchmark::DoNotOptimize(x);
        io::close(unit);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(fs::file_size(p)));
}
BENCHMARK(BM_ReadFixedColumns)->Unit(benchmark::kMillisecond);

void BM_ParseRecord(benchmark::State& state) {
    const std::string rec = io::formatf(layout, {io::Text<12>("08152000"), 1975, 1234.f, 5.f, 0.f, 17.f,
                                                 99.f, 1.f, 2.f, 3.f, 4.f, 5.f, 6.f, 7.f});
    io::Text<12> id;
    std::int32_t year = 0;
    float x[12];
    for (auto _ : state) {
        io::parsef(rec, layout, {id, year, io::seq(x, 12)});
        benchmark::DoNotOptimize(x);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(rec.size() + 1));
}
BENCHMARK(BM_ParseRecord);

constexpr const char* reportLine = "(a12,i5,12f8.0,f10.0)";

void BM_FormatReportLine(benchmark::State& state) {
    float x[12];
    for (int m = 0; m < 12; ++m) x[m] = 1234.567f * float(m + 1);
    const io::Text<12> id("08152000");
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string l = io::formatf(reportLine, {id, 1975, io::seq(x, 12), 98765.4f});
        bytes += l.size() + 1;
        benchmark::DoNotOptimize(l.data());
    }
    state.SetBytesProcessed(std::int64_t(bytes));
}
BENCHMARK(BM_FormatReportLine);

void BM_WriteReportLines(benchmark::State& state) {
    const fs::path p = fs::temp_directory_path() / "tavi_bench_report.txt";
    float x[12];
    for (int m = 0; m < 12; ++m) x[m] = 1234.567f * float(m + 1);
    const io::Text<12> id("08152000");
    const std::int64_t lines = 200'000;
    for (auto _ : state) {
        io::open(unit, p.string(), io::Open::replace);
        for (std::int64_t k = 0; k < lines; ++k) io::writef(unit, reportLine, {id, 1975, io::seq(x, 12), 98765.4f});
        io::close(unit);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(fs::file_size(p)));
    fs::remove(p);
}
BENCHMARK(BM_WriteReportLines)->Unit(benchmark::kMillisecond);

// Direct access: records of 96 bytes, as the compact-data file has.
constexpr int directRecl = 96;
constexpr int directRecords = 200'000;

// One record of the direct file, numbered into its first bytes.
std::array<std::byte, directRecl> directRecord(int rec) {
    std::array<std::byte, directRecl> b{};
    for (std::size_t i = 0; i < b.size(); ++i) b[i] = std::byte((rec * 31 + int(i)) & 0xff);
    return b;
}

void writeDirectFile(const fs::path& p) {
    io::open(unit, p.string(), io::Open::replace, io::Access::direct, directRecl);
    for (int r = 1; r <= directRecords; ++r) io::writeDirect(unit, r, directRecord(r));
    io::close(unit);
}

void BM_ReadDirectRecords(benchmark::State& state) {
    const fs::path p = fs::temp_directory_path() / "tavi_bench_direct.bin";
    writeDirectFile(p);
    std::array<std::byte, directRecl> buf{};
    for (auto _ : state) {
        io::open(unit, p.string(), io::Open::old, io::Access::direct, directRecl);
        for (int r = 1; io::readDirect(unit, r, buf) == io::Status::ok; ++r) benchmark::DoNotOptimize(buf.data());
        io::close(unit);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(fs::file_size(p)));
    fs::remove(p);
}
BENCHMARK(BM_ReadDirectRecords)->Unit(benchmark::kMillisecond);

void BM_WriteDirectRecords(benchmark::State& state) {
    const fs::path p = fs::temp_directory_path() / "tavi_bench_direct.bin";
    for (auto _ : state) writeDirectFile(p);
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(fs::file_size(p)));
    fs::remove(p);
}
BENCHMARK(BM_WriteDirectRecords)->Unit(benchmark::kMillisecond);

}  // namespace
