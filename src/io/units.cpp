#include "io/units.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "io/console.h"

namespace io {

namespace {

constexpr int unitCount = 1000;
constexpr std::size_t readChunk = std::size_t(1) << 18;   // our read buffer
constexpr std::size_t writeBuffer = std::size_t(1) << 16;  // stdio's, for writes

enum class Kind { text, direct, stream, null };
// What a text unit did last: the next read or write may have to reposition.
enum class Mode { idle, reading, writing };

struct Unit {
    Unit() = default;
    Unit(const Unit&) = delete;
    Unit& operator=(const Unit&) = delete;
    // A unit still open when the program ends goes with its file, while
    // its write buffer is still there to be flushed.
    ~Unit() {
        if (map) ::munmap(map, mapLen);
        if (f) std::fclose(f);
    }

    Kind kind = Kind::text;
    std::FILE* f = nullptr;
    std::unique_ptr<char[]> wbuf;  // stdio's buffer of the writes, our own
    int fd = -1;
    std::string name;
    bool readOnly = false;
    int writeErrno = 0;  // why it could not be opened for writing
    int recl = 0;

    // Text: the read buffer holds bytes [bufStart, bufStart + len) of the
    // file; the next record starts at bufStart + beg.
    Mode mode = Mode::idle;
    std::vector<char> buf;
    long long bufStart = 0;
    std::size_t beg = 0;
    std::size_t len = 0;
    long long wpos = 0;                 // the position while writing
    std::string last;

    // Text: where the records passed (read or written) since the open or
    // the rewind start.  Record i (from 0) of the `passed` ones is at
    // starts[i % backspaceDepth] while it is one of the last kept.
    std::vector<long long> starts;
    long passed = 0;
    long oldest = 0;  // the first record whose start is still kept
    long long firstAt = 0;

    // Direct: one record, for padded writes; the size of the file.
    std::vector<std::byte> pad;
    long long size = 0;
    // Direct: the file mapped for reading, mapLen bytes from its start (its
    // pages past the end of the file are never touched).  The writes go
    // through the same page cache, so a read after a write sees it.
    void* map = nullptr;
    std::size_t mapLen = 0;
    bool mapFailed = false;

    long long pos() const { return mode == Mode::writing ? wpos : bufStart + (long long)beg; }

    // A record starts at `at`; the oldest kept goes when the ring is full.
    void pass(long long at) {
        constexpr long depth = backspaceDepth;
        if (passed == 0) firstAt = at;
        if (passed - oldest == depth) ++oldest;
        const std::size_t slot = std::size_t(passed % depth);
        if (slot < starts.size()) starts[slot] = at;
        else starts.push_back(at);
        ++passed;
    }
};

std::array<std::unique_ptr<Unit>, unitCount> units;
std::string openErr;
const std::string empty;

// The keyboard as a unit: what readRecord(5) has read.
std::string keyboardLast;
long keyboardRecords = 0;

void checkNumber(int unit) {
    if (unit < 0 || unit >= unitCount)
        throw Error("unit " + std::to_string(unit) + " is not a unit number (0.." +
                    std::to_string(unitCount - 1) + ")");
}

bool console(int unit) { return unit == keyboard || unit == screenUnit; }

Unit* find(int unit) {
    checkNumber(unit);
    return units[std::size_t(unit)].get();
}

std::string quoted(const std::string& name) { return "\"" + name + "\""; }

[[noreturn]] void writeFault(const Unit& u, int err) {
    throw Error("cannot write " + quoted(u.name) + ": " + std::strerror(err));
}

// Makes the next read start at file offset `at`.
bool seekRead(Unit& u, long long at) {
    if (at >= u.bufStart && at <= u.bufStart + (long long)u.len && u.mode == Mode::reading) {
        u.beg = std::size_t(at - u.bufStart);
        return true;
    }
    u.bufStart = at;
    u.beg = u.len = 0;
    u.mode = Mode::reading;
    return std::fseek(u.f, long(at), SEEK_SET) == 0;
}

// Leaves writing: what was written goes to the file, and reads start after it.
void endWriting(Unit& u) {
    if (u.mode != Mode::writing) return;
    const long long at = u.wpos;
    const bool flushed = std::fflush(u.f) == 0;
    const int err = errno;
    u.mode = Mode::idle;
    seekRead(u, at);
    if (!flushed) writeFault(u, err);
}

// Refills the read buffer after its bytes are used up.  Returns the bytes
// read (0 at the end of the file), or -1 on an I/O failure.
long fill(Unit& u) {
    u.bufStart += (long long)u.len;
    u.beg = u.len = 0;
    if (u.buf.size() < readChunk) u.buf.resize(readChunk);
    std::clearerr(u.f);
    const std::size_t n = std::fread(u.buf.data(), 1, u.buf.size(), u.f);
    u.len = n;
    if (n == 0 && std::ferror(u.f)) return -1;
    return long(n);
}

// Where the line end in b[0, n) begins: its first LF or CR (n for none).
std::size_t lineEnd(const char* b, std::size_t n) {
    const void* lf = std::memchr(b, '\n', n);
    const std::size_t k = lf ? std::size_t(static_cast<const char*>(lf) - b) : n;
    const void* cr = std::memchr(b, '\r', k);
    return cr ? std::size_t(static_cast<const char*>(cr) - b) : k;
}

// After the CR that ended a record: an LF after it (after more CRs, as a
// file converted twice has them) ends the same record; CRs not followed by
// an LF are line ends of their own, of empty records.
void pastCr(Unit& u) {
    const long long after = u.pos();
    for (;;) {
        if (u.beg == u.len && fill(u) <= 0) break;
        const char c = u.buf[u.beg];
        if (c == '\n') {
            ++u.beg;
            return;
        }
        if (c != '\r') break;
        ++u.beg;
    }
    if (u.pos() != after) seekRead(u, after);
}

Status readText(Unit& u, std::string& rec) {
    if (u.mode == Mode::writing) endWriting(u);
    if (u.mode == Mode::idle) seekRead(u, u.pos());
    const long long start = u.pos();
    rec.clear();
    bool any = false;
    for (;;) {
        if (u.beg == u.len) {
            const long n = fill(u);
            if (n < 0) return Status::error;
            if (n == 0) {
                if (!any) return Status::end;
                break;  // a last line without its line end
            }
        }
        const char* b = u.buf.data() + u.beg;
        const std::size_t avail = u.len - u.beg;
        const std::size_t k = lineEnd(b, avail);
        if (k < avail) {
            const bool cr = b[k] == '\r';
            rec.append(b, k);
            u.beg += k + 1;
            if (cr) pastCr(u);
            break;
        }
        rec.append(b, avail);
        u.beg = u.len;
        any = true;
    }
    u.pass(start);
    return Status::ok;
}

void closeUnit(int unit) {
    auto& slot = units[std::size_t(unit)];
    if (!slot) return;
    std::unique_ptr<Unit> u = std::move(slot);
    if (u->f) {
        const bool flushed = std::fflush(u->f) == 0;
        const int err = errno;
        std::fclose(u->f);
        u->f = nullptr;
        // Close runs on every way out of a run, where throwing is no help:
        // the lost writes are told on the screen instead.
        if (!flushed)
            screen("cannot write " + quoted(u->name) + ": " + std::strerror(err));
    }
}

// Opens the file per `status`; returns the descriptor or -1 with errno set.
int openFile(const std::string& path, Open status, bool& readOnly, int& writeErrno) {
    readOnly = false;
    writeErrno = 0;
    int flags = O_RDWR | O_CLOEXEC;
    switch (status) {
        case Open::old: break;
        case Open::fresh: flags |= O_CREAT | O_EXCL; break;
        case Open::replace: flags |= O_CREAT | O_TRUNC; break;
        case Open::unknown: flags |= O_CREAT; break;
        case Open::scratch: break;
    }
    int fd = ::open(path.c_str(), flags, 0666);
    if (fd < 0 && (errno == EACCES || errno == EROFS) &&
        (status == Open::old || status == Open::unknown)) {
        // An input that may only be read: fine until something writes it.
        writeErrno = errno;
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd >= 0) readOnly = true;
        else errno = writeErrno;
    }
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        errno = EISDIR;
        return -1;
    }
    return fd;
}

}  // namespace

bool open(int unit, std::string_view path, Open status, Access access, int recl) {
    checkNumber(unit);
    if (console(unit))
        throw Error("unit " + std::to_string(unit) + " is the " +
                    (unit == keyboard ? "keyboard" : "screen") + " and cannot be opened");
    if (access == Access::direct && recl <= 0)
        throw Error("unit " + std::to_string(unit) + ": a direct-access open needs a record length");
    closeUnit(unit);
    openErr.clear();

    auto u = std::make_unique<Unit>();
    u->kind = access == Access::direct ? Kind::direct : access == Access::stream ? Kind::stream : Kind::text;
    u->recl = recl;
    if (status == Open::scratch) {
        u->f = std::tmpfile();
        if (!u->f) {
            openErr = std::string("cannot open a scratch file: ") + std::strerror(errno);
            return false;
        }
    } else {
        u->name = std::string(path);
        const int fd = openFile(u->name, status, u->readOnly, u->writeErrno);
        if (fd < 0) {
            openErr = "cannot open " + quoted(u->name) + ": " + std::strerror(errno);
            return false;
        }
        u->f = ::fdopen(fd, u->readOnly ? "rb" : "r+b");
        if (!u->f) {
            openErr = "cannot open " + quoted(u->name) + ": " + std::strerror(errno);
            ::close(fd);
            return false;
        }
    }
    u->fd = ::fileno(u->f);
    // stdio keeps its own small buffer when given none, whatever the size
    // asked for: the writes go out in 64 KiB pieces only from ours.
    if (u->kind == Kind::text || u->kind == Kind::stream) {
        u->wbuf = std::make_unique_for_overwrite<char[]>(writeBuffer);
        std::setvbuf(u->f, u->wbuf.get(), _IOFBF, writeBuffer);
    }
    if (u->kind == Kind::direct) {
        struct stat st {};
        if (::fstat(u->fd, &st) != 0) {
            openErr = "cannot open " + quoted(u->name) + ": " + std::strerror(errno);
            std::fclose(u->f);
            u->f = nullptr;
            return false;
        }
        u->size = (long long)st.st_size;
    }
    units[std::size_t(unit)] = std::move(u);
    return true;
}

const std::string& openError() { return openErr; }

void openNull(int unit) {
    checkNumber(unit);
    if (console(unit)) throw Error("unit " + std::to_string(unit) + " cannot be a null unit");
    closeUnit(unit);
    auto u = std::make_unique<Unit>();
    u->kind = Kind::null;
    units[std::size_t(unit)] = std::move(u);
}

void close(int unit) {
    checkNumber(unit);
    closeUnit(unit);
}

void closeAll() {
    for (int i = 0; i < unitCount; ++i) closeUnit(i);
}

bool isOpen(int unit) { return console(unit) || find(unit) != nullptr; }

const std::string& nameOf(int unit) {
    const Unit* u = find(unit);
    return u ? u->name : empty;
}

void flush(int unit) {
    Unit* u = find(unit);
    if (!u || !((u->kind == Kind::text && u->mode == Mode::writing) || u->kind == Kind::stream)) return;
    if (std::fflush(u->f) != 0) writeFault(*u, errno);
}

// ---- sequential text records ----------------------------------------------

Status readRecord(int unit, std::string& rec, std::size_t width) {
    Status s;
    if (unit == keyboard) {
        s = keyboardLine(rec) ? Status::ok : Status::end;
        if (s == Status::ok) {
            keyboardLast.assign(rec);
            ++keyboardRecords;
        }
    } else {
        Unit* u = find(unit);
        if (!u || u->kind == Kind::direct || u->kind == Kind::stream) {
            rec.clear();
            return Status::error;
        }
        if (u->kind == Kind::null) {
            rec.clear();
            return Status::end;
        }
        s = readText(*u, rec);
        if (s == Status::ok) u->last.assign(rec);
    }
    if (s == Status::ok && rec.size() < width) rec.resize(width, ' ');
    return s;
}

const std::string& lastRecord(int unit) {
    if (unit == keyboard) return keyboardLast;
    const Unit* u = find(unit);
    return u ? u->last : empty;
}

long recordsRead(int unit) {
    if (unit == keyboard) return keyboardRecords;
    const Unit* u = find(unit);
    return u ? u->passed : 0;
}

long recordsKept(int unit) {
    const Unit* u = find(unit);
    return u ? u->passed - u->oldest : 0;
}

void backspace(int unit, int n) {
    Unit* u = find(unit);
    if (!u || u->kind != Kind::text || n <= 0 || u->passed == 0) return;
    long long at = u->firstAt;
    if (n >= u->passed) {
        u->passed = u->oldest = 0;
    } else {
        if (n > u->passed - u->oldest)
            throw Error("backspace of " + std::to_string(n) + " records on unit " + std::to_string(unit) +
                        ", which keeps the place of the last " + std::to_string(u->passed - u->oldest));
        u->passed -= n;
        at = u->starts[std::size_t(u->passed % backspaceDepth)];
    }
    endWriting(*u);
    seekRead(*u, at);
}

void rewind(int unit) {
    Unit* u = find(unit);
    if (!u || u->kind != Kind::text) return;
    endWriting(*u);
    u->passed = u->oldest = 0;
    seekRead(*u, 0);
}

void writeLine(int unit, std::string_view line) {
    if (unit == screenUnit) {
        screen(line);
        return;
    }
    Unit* u = find(unit);
    if (!u || unit == keyboard)
        throw Error("write to unit " + std::to_string(unit) + ", which is not open for writing");
    if (u->kind == Kind::null) return;
    if (u->kind == Kind::direct)
        throw Error("write of a text record to direct-access unit " + std::to_string(unit));
    if (u->kind == Kind::stream)
        throw Error("write of a text record to byte-stream unit " + std::to_string(unit));
    if (u->mode != Mode::writing) {
        // A sequential write ends the file: what followed the position goes.
        if (u->readOnly) writeFault(*u, u->writeErrno);
        const long long at = u->pos();
        if (::ftruncate(u->fd, off_t(at)) != 0 || std::fseek(u->f, long(at), SEEK_SET) != 0)
            writeFault(*u, errno);
        u->beg = u->len = 0;
        u->bufStart = at;
        u->wpos = at;
        u->mode = Mode::writing;
        // After a last record read without its line end, the new record
        // still starts on a line of its own.
        char before = '\n';
        if (at > 0 && ::pread(u->fd, &before, 1, off_t(at - 1)) == 1 && before != '\n' && before != '\r') {
            if (std::fputc('\n', u->f) == EOF) writeFault(*u, errno);
            ++u->wpos;
        }
    }
    u->pass(u->wpos);
    // A unit is used by one thread at a time: stdio's locking is not needed.
    if ((!line.empty() && ::fwrite_unlocked(line.data(), 1, line.size(), u->f) != line.size()) ||
        ::fputc_unlocked('\n', u->f) == EOF)
        writeFault(*u, errno);
    u->wpos += (long long)line.size() + 1;
}

// ---- direct-access binary records -------------------------------------------

namespace {

Unit& directUnit(int unit, int rec, std::size_t size, const char* what) {
    Unit* u = find(unit);
    if (!u) throw Error(std::string(what) + " unit " + std::to_string(unit) + ", which is not open");
    if (u->kind == Kind::text || u->kind == Kind::stream)
        throw Error(std::string(what) + " unit " + std::to_string(unit) + ", which is not direct-access");
    if (rec < 1)
        throw Error(std::string(what) + " record " + std::to_string(rec) + " of unit " +
                    std::to_string(unit) + ": records are numbered from 1");
    if (u->kind == Kind::direct && size > std::size_t(u->recl))
        throw Error(std::string(what) + " unit " + std::to_string(unit) + ": " +
                    std::to_string(size) + " bytes do not fit its " + std::to_string(u->recl) +
                    "-byte records");
    return *u;
}

}  // namespace

int recordLength(int unit) {
    const Unit* u = find(unit);
    return u && u->kind == Kind::direct ? u->recl : 0;
}

namespace {

// Whether the map of u covers its first `end` bytes, mapping it again
// (with room to grow) when the file has grown past it.
bool mapped(Unit& u, long long end) {
    if ((unsigned long long)end <= u.mapLen) return true;
    if (u.mapFailed) return false;
    if (u.map) {
        ::munmap(u.map, u.mapLen);
        u.map = nullptr;
        u.mapLen = 0;
    }
    const std::size_t page = std::size_t(::sysconf(_SC_PAGESIZE));
    std::size_t len = std::max(std::size_t(2 * u.size), std::size_t(1) << 20);
    len = (len + page - 1) / page * page;
    void* p = ::mmap(nullptr, len, PROT_READ, MAP_SHARED, u.fd, 0);
    if (p == MAP_FAILED) {
        u.mapFailed = true;
        return false;
    }
    u.map = p;
    u.mapLen = len;
    return true;
}

// Reads buf.size() bytes of unit u from record rec on.
Status readAt(Unit& u, int rec, std::span<std::byte> buf) {
    if (u.kind == Kind::null) return Status::end;
    const long long at = (long long)(rec - 1) * u.recl;
    if (at >= u.size) return Status::end;
    const long long end = at + (long long)buf.size();
    if (end <= u.size && mapped(u, end)) {
        std::memcpy(buf.data(), static_cast<const std::byte*>(u.map) + at, buf.size());
        return Status::ok;
    }
    std::size_t got = 0;
    while (got < buf.size()) {
        const ssize_t n = ::pread(u.fd, buf.data() + got, buf.size() - got, off_t(at + (long long)got));
        if (n < 0) {
            if (errno == EINTR) continue;
            return Status::error;
        }
        if (n == 0) break;
        got += std::size_t(n);
    }
    // A file that ends inside the bytes asked for was cut short: what is
    // missing is no value of any kind, so the record is past the end.
    if (got < buf.size()) return Status::end;
    return Status::ok;
}

}  // namespace

Status readDirect(int unit, int rec, std::span<std::byte> buf) {
    Unit* p = find(unit);
    if (!p || p->kind == Kind::text || p->kind == Kind::stream) return Status::error;
    return readAt(directUnit(unit, rec, buf.size(), "read of"), rec, buf);
}

Status readDirectRecords(int unit, int rec, std::span<std::byte> buf) {
    Unit* p = find(unit);
    if (!p || p->kind == Kind::text || p->kind == Kind::stream) return Status::error;
    Unit& u = directUnit(unit, rec, 0, "read of");
    if (u.kind == Kind::direct && (buf.empty() || buf.size() % std::size_t(u.recl) != 0))
        throw Error("read of unit " + std::to_string(unit) + ": " + std::to_string(buf.size()) +
                    " bytes are not a whole number of its " + std::to_string(u.recl) + "-byte records");
    return readAt(u, rec, buf);
}

void writeDirect(int unit, int rec, std::span<const std::byte> buf) {
    Unit& u = directUnit(unit, rec, buf.size(), "write to");
    if (u.kind == Kind::null) return;
    if (u.readOnly) writeFault(u, u.writeErrno);
    const std::byte* data = buf.data();
    if (buf.size() < std::size_t(u.recl)) {
        u.pad.assign(std::size_t(u.recl), std::byte{0});
        std::copy(buf.begin(), buf.end(), u.pad.begin());
        data = u.pad.data();
    }
    const long long at = (long long)(rec - 1) * u.recl;
    std::size_t put = 0;
    while (put < std::size_t(u.recl)) {
        const ssize_t n = ::pwrite(u.fd, data + put, std::size_t(u.recl) - put, off_t(at + (long long)put));
        if (n < 0) {
            if (errno == EINTR) continue;
            writeFault(u, errno);
        }
        put += std::size_t(n);
    }
    u.size = std::max(u.size, at + u.recl);
}

// ---- binary byte streams ----------------------------------------------------

void writeStream(int unit, std::span<const std::byte> buf) {
    Unit* u = find(unit);
    if (!u) throw Error("write to unit " + std::to_string(unit) + ", which is not open");
    if (u->kind == Kind::null) return;
    if (u->kind != Kind::stream)
        throw Error("byte-stream write to unit " + std::to_string(unit) + ", which is not a stream");
    if (u->readOnly) writeFault(*u, u->writeErrno);
    if (!buf.empty() && std::fwrite(buf.data(), 1, buf.size(), u->f) != buf.size()) writeFault(*u, errno);
}

void writeDirectRecords(int unit, int rec, std::span<const std::byte> buf) {
    Unit& u = directUnit(unit, rec, 0, "write to");
    if (u.kind == Kind::null) return;
    if (buf.empty() || buf.size() % std::size_t(u.recl) != 0)
        throw Error("write to unit " + std::to_string(unit) + ": " + std::to_string(buf.size()) +
                    " bytes are not a whole number of its " + std::to_string(u.recl) + "-byte records");
    if (u.readOnly) writeFault(u, u.writeErrno);
    const long long at = (long long)(rec - 1) * u.recl;
    std::size_t put = 0;
    while (put < buf.size()) {
        const ssize_t n = ::pwrite(u.fd, buf.data() + put, buf.size() - put, off_t(at + (long long)put));
        if (n < 0) {
            if (errno == EINTR) continue;
            writeFault(u, errno);
        }
        put += std::size_t(n);
    }
    u.size = std::max(u.size, at + (long long)buf.size());
}

}  // namespace io
