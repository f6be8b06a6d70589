/*
 * Hands out tree nodes by moving a cursor through the inline array, then through heap blocks that
 * grow() chains together. Released nodes form a list threaded through children[0], and allocate()
 * uses up that list before it moves the cursor.
 */
#include "ExprArena_p.h"

#include <new>

ExprArena::ExprArena(std::size_t nodeLimit)
    : cursor(inlineNodes), limit(inlineNodes + inline_capacity), nodeLimit(nodeLimit)
{
}

ExprArena::~ExprArena()
{
    while (blocks) {
        // The link is read before the block that holds it is freed.
        Block* previous = blocks->previous;
        ::operator delete(blocks);
        blocks = previous;
    }
}

ExprNode* ExprArena::allocate()
{
    if (freeList) {
        ExprNode* node = freeList;
        freeList = node->children[0];
        return node;
    }
    // Reused nodes are not counted again, so the limit caps fresh nodes only.
    if (taken >= nodeLimit)
        return nullptr;
    if (cursor == limit && !grow())
        return nullptr;
    ++taken;
    return cursor++;
}

void ExprArena::release(ExprNode* node)
{
    node->children[0] = freeList;
    freeList = node;
}

bool ExprArena::grow()
{
    static_assert(sizeof(Block) % alignof(ExprNode) == 0, "nodes must stay aligned after the header");
    void* memory = ::operator new(sizeof(Block) + nextCapacity * sizeof(ExprNode), std::nothrow);
    if (!memory)
        return false;
    Block* block = static_cast<Block*>(memory);
    block->previous = blocks;
    blocks = block;
    cursor = reinterpret_cast<ExprNode*>(block + 1);
    limit = cursor + nextCapacity;
    // Blocks hold 256, 512 and so on up to 65536 nodes, then stay at that size.
    if (nextCapacity < 65536)
        nextCapacity *= 2;
    return true;
}
