#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace zen::detail {

/// A block of memory that an allocator carves into pieces, each preceded by a pointer to its block. The count of live
/// pieces, plus whatever stake the carver holds for pieces still to come, keeps the block; at zero it goes to the
/// spare blocks of the thread that let go of it last, for the next block of that size that the thread asks for.
struct Block {
    std::atomic<int64_t> live;
    size_t size; ///< In bytes, this header included.
};

/// What precedes each piece.
inline constexpr size_t kPiecePrefix = sizeof(Block*);

/// A block of `size` bytes, this header included, whose count starts at `live`.
Block* TakeBlock(size_t size, int64_t live);
/// Takes `count` from the block's count; the last one lets it go.
void LetGo(Block* block, int64_t count);

/// Frees a piece that a Block holds; the piece's own contents must be gone already.
inline void FreePiece(void* piece) { LetGo(*reinterpret_cast<Block**>(static_cast<char*>(piece) - kPiecePrefix), 1); }

} // namespace zen::detail
