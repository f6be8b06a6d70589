#pragma once

#include "ExprNode_p.h"

#include <cstddef>

// Node storage for one parse: a few nodes inside the arena itself (enough for everyday input,
// so that it needs no heap at all), then heap blocks of growing size. Released nodes are reused
// before new ones are taken; everything is freed at once with the arena.
class ExprArena
{
public:
    static constexpr std::size_t unlimited = static_cast<std::size_t>(-1);

    // `nodeLimit` caps the number of nodes ever taken; past it allocate() fails as if memory ran out.
    explicit ExprArena(std::size_t nodeLimit = unlimited);
    ~ExprArena();
    ExprArena(const ExprArena&) = delete;
    ExprArena& operator=(const ExprArena&) = delete;

    // A node with unspecified content, or null when memory ran out.
    ExprNode* allocate();
    // Hands a node back for reuse. Its children are not touched.
    void release(ExprNode* node);

    std::size_t nodes_taken() const { return taken; }

private:
    // Header of a heap block; its nodes follow it in the same allocation.
    struct Block
    {
        Block* previous;
    };

    static constexpr std::size_t inline_capacity = 32;

    bool grow();

    ExprNode inlineNodes[inline_capacity];
    ExprNode* cursor;
    ExprNode* limit;
    ExprNode* freeList = nullptr;
    Block* blocks = nullptr;
    std::size_t nextCapacity = 256;
    std::size_t taken = 0;
    std::size_t nodeLimit;
};
