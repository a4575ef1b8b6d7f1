// A binary record being built or taken apart: 4-byte integers and reals in
// little-endian order, and texts as their characters, one after the other,
// the way the binary result files lay out their values.
//
//   io::Record r(io::recordLength(43));
//   r.put(numsta).put(ver).put(cstaid(i));
//   io::writeDirect(43, irec, r.bytes());
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "io/text.h"

namespace io {

class Record {
public:
    explicit Record(int length) : b_(std::size_t(length), std::byte{0}) {}

    std::span<const std::byte> bytes() const { return b_; }
    std::span<std::byte> bytes() { return b_; }
    int length() const { return int(b_.size()); }

    // Writing: each put stores at the cursor and moves it on.  Putting past
    // the end of the record throws io::Error.
    Record& put(std::int32_t v);
    Record& put(float v);
    Record& put(std::string_view s);  // its characters, as they stand
    template <std::size_t N>
    Record& put(const Text<N>& t) { return put(t.view()); }

    // Reading: each get takes from the cursor and moves it on.
    std::int32_t getInt();
    float getReal();
    // v.size() reals, one after the other.
    void getReals(std::span<float> v);
    std::string getText(int n);
    template <std::size_t N>
    void get(Text<N>& t) { t = getText(int(N)); }

    // The cursor, in bytes from the start.
    int pos() const { return int(pos_); }
    void seek(int bytePos);

    // Random access by 4-byte word, 1-based, without moving the cursor.
    std::int32_t intAt(int word) const;
    float realAt(int word) const;

private:
    void need(std::size_t n) const;

    std::vector<std::byte> b_;
    std::size_t pos_ = 0;
};

}  // namespace io
