// Zeroed memory for the arrays of a data model.
//
// Blocks of a megabyte or more are mapped from the system as zero pages
// that cost nothing until written; smaller ones come from the heap, zeroed.
// So sizing every table to its limit costs only what a data set touches,
// and dropping an array (a reset) gives its pages back.
#pragma once

#include <cstddef>

namespace io {

class ZeroStore {
public:
    ZeroStore() = default;
    explicit ZeroStore(std::size_t bytes);
    ~ZeroStore();
    ZeroStore(ZeroStore&& o) noexcept;
    ZeroStore& operator=(ZeroStore&& o) noexcept;
    ZeroStore(const ZeroStore&) = delete;
    ZeroStore& operator=(const ZeroStore&) = delete;

    void* data() const { return p_; }
    std::size_t bytes() const { return n_; }
    // Mapped from the system (pages untouched until written).
    bool mapped() const { return mapped_; }

    // What the data model has asked for in all, in bytes (not what it uses).
    static std::size_t reserved();

private:
    void release();
    void* p_ = nullptr;
    std::size_t n_ = 0;
    bool mapped_ = false;
};

}  // namespace io
