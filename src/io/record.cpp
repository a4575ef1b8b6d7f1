/*
 * Packs and unpacks fixed-size records through one cursor that puts and gets share. Each
 * sequential call first has need() check that its bytes fit, then copies, then advances, so a call
 * that need() refuses leaves cursor and contents as they were. The access by word checks its own
 * range instead.
 */
#include "io/record.h"

#include <bit>
#include <cstring>
#include <limits>

#include "io/units.h"

namespace io {

namespace {

// Byte by byte, so the layout does not depend on the host's byte order.
void storeWord(std::byte* p, std::uint32_t v) {
    // Lowest byte first: 0x01020304 is stored as 04 03 02 01.
    for (int i = 0; i < 4; ++i) p[i] = std::byte((v >> (8 * i)) & 0xFFu);
}

std::uint32_t loadWord(const std::byte* p) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= std::uint32_t(p[i]) << (8 * i);
    return v;
}

}  // namespace

void Record::need(std::size_t n) const {
    // Testing n first keeps the subtraction from wrapping below zero. In a 10-byte record, 4 bytes
    // fit up to cursor 6.
    if (n > b_.size() || pos_ > b_.size() - n)
        throw Error("record: " + std::to_string(n) + " bytes at byte " + std::to_string(pos_) +
                    " pass the end of a " + std::to_string(b_.size()) + "-byte record");
}

Record& Record::put(std::int32_t v) {
    need(4);
    storeWord(b_.data() + pos_, std::uint32_t(v));
    pos_ += 4;
    return *this;
}

Record& Record::put(float v) {
    static_assert(sizeof(float) == 4 && std::numeric_limits<float>::is_iec559);
    need(4);
    storeWord(b_.data() + pos_, std::bit_cast<std::uint32_t>(v));
    pos_ += 4;
    return *this;
}

Record& Record::put(std::string_view s) {
    need(s.size());
    if (!s.empty()) std::memcpy(b_.data() + pos_, s.data(), s.size());
    pos_ += s.size();
    return *this;
}

std::int32_t Record::getInt() {
    need(4);
    const std::uint32_t v = loadWord(b_.data() + pos_);
    pos_ += 4;
    return std::int32_t(v);
}

float Record::getReal() {
    need(4);
    const std::uint32_t v = loadWord(b_.data() + pos_);
    pos_ += 4;
    return std::bit_cast<float>(v);
}

void Record::getReals(std::span<float> v) {
    // One check covers the whole run, so a run that does not fit leaves v untouched.
    need(4 * v.size());
    const std::byte* p = b_.data() + pos_;
    for (std::size_t k = 0; k < v.size(); ++k) v[k] = std::bit_cast<float>(loadWord(p + 4 * k));
    pos_ += 4 * v.size();
}

std::string Record::getText(int n) {
    // Checked before the cast, which would turn a negative n into a huge size.
    if (n < 0) throw Error("record: text of negative length " + std::to_string(n));
    need(std::size_t(n));
    std::string s(reinterpret_cast<const char*>(b_.data() + pos_), std::size_t(n));
    pos_ += std::size_t(n);
    return s;
}

void Record::seek(int bytePos) {
    // The length itself is allowed: the cursor then stands at the end, where only empty transfers
    // pass.
    if (bytePos < 0 || std::size_t(bytePos) > b_.size())
        throw Error("record: byte " + std::to_string(bytePos) + " is outside a " +
                    std::to_string(b_.size()) + "-byte record");
    pos_ = std::size_t(bytePos);
}

std::int32_t Record::intAt(int word) const {
    // Word 3 is bytes 8 to 11, so it needs a record of at least 12.
    if (word < 1 || std::size_t(word) * 4 > b_.size())
        throw Error("record: word " + std::to_string(word) + " is outside a " +
                    std::to_string(b_.size()) + "-byte record");
    return std::int32_t(loadWord(b_.data() + std::size_t(word - 1) * 4));
}

float Record::realAt(int word) const { return std::bit_cast<float>(intAt(word)); }

}  // namespace io
