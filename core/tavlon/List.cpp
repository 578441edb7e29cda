#include <atomic>
#include <cstdint>
#include <unordered_map>
#include <utility>

#include "tavlon/imcontainers.h"

namespace {

// A position is a serial number, not an address, so one that is stale or from another list finds nothing.
POSITION NextPosition() {
    static constinit std::atomic<std::uintptr_t> last = 0;
    std::uintptr_t serial = 0;
    while (serial == 0)
        serial = ++last;
    return reinterpret_cast<POSITION>(serial);
}

class List : public IImList {
public:
    int GetCount() const override { return static_cast<int>(m_nodes.size()); }
    POSITION GetHeadPosition() const override { return PositionOf(m_head); }
    POSITION GetTailPosition() const override { return PositionOf(m_tail); }
    CImObj GetNext(POSITION& pos) const override { return Step(pos, &Node::next); }
    CImObj GetPrev(POSITION& pos) const override { return Step(pos, &Node::prev); }
    CImObj GetAt(POSITION pos) const override { return Step(pos, &Node::next); }

    POSITION InsertBefore(POSITION pos, const CImObj& value) override {
        const Node* node = NodeAt(pos);
        return Link(node ? node->prev : nullptr, value);
    }

    POSITION InsertAfter(POSITION pos, const CImObj& value) override {
        const Node* node = NodeAt(pos);
        return Link(node ? NextLink(node->prev) : m_tail, value);
    }

    CImObj RemoveAt(POSITION pos) override {
        auto entry = m_nodes.extract(pos);
        if (!entry)
            return {};
        Node& node = entry.mapped();
        NextLink(node.prev) = node.next;
        PrevLink(node.next) = node.prev;
        return std::move(node.value);
    }

    void RemoveAll() override {
        const ImStlVector releasedLast = Snapshot();
        m_head = m_tail = nullptr;
        m_nodes.clear();
    }

    POSITION Find(const CImObj& value) const override {
        const Node* node = m_head;
        while (node && !node->value.IsEqual(value))
            node = node->next;
        return PositionOf(node);
    }

    POSITION IndexToPos(int index) const override {
        const Node* node = index < 0 ? nullptr : m_head;
        for (; node && index > 0; --index)
            node = node->next;
        return PositionOf(node);
    }

    int PosToIndex(POSITION pos) const override {
        int index = -1;
        for (const Node* node = NodeAt(pos); node; node = node->prev)
            ++index;
        return index;
    }

    ImStlVector Snapshot() const override {
        ImStlVector values;
        values.reserve(m_nodes.size());
        for (const Node* node = m_head; node; node = node->next)
            values.push_back(node->value);
        return values;
    }

    ImListRule GetRule() const override { return m_admits; }

    bool KeepRule(ImListRule admits) override {
        if (!m_admits)
            m_admits = admits;
        return m_admits == admits;
    }

private:
    struct Node {
        POSITION pos;
        Node* prev;
        Node* next;
        CImObj value;
    };

    static POSITION PositionOf(const Node* node) { return node ? node->pos : nullptr; }

    const Node* NodeAt(POSITION pos) const {
        const auto found = m_nodes.find(pos);
        return found == m_nodes.end() ? nullptr : &found->second;
    }

    Node*& NextLink(Node* node) { return node ? node->next : m_head; }
    Node*& PrevLink(Node* node) { return node ? node->prev : m_tail; }

    CImObj Step(POSITION& pos, Node* Node::* direction) const {
        const Node* node = NodeAt(pos);
        pos = node ? PositionOf(node->*direction) : nullptr;
        return node ? node->value : CImObj();
    }

    POSITION Link(Node* prev, const CImObj& value) {
        if (m_admits && !m_admits(*this, value))
            return nullptr;
        POSITION pos = NextPosition();
        while (m_nodes.contains(pos))
            pos = NextPosition();
        Node& node = m_nodes.emplace(pos, Node{pos, prev, NextLink(prev), value}).first->second;
        NextLink(node.prev) = &node;
        PrevLink(node.next) = &node;
        return pos;
    }

    std::unordered_map<POSITION, Node> m_nodes;
    Node* m_head = nullptr;
    Node* m_tail = nullptr;
    ImListRule m_admits = nullptr;
};

}  // namespace

CImObT<IImList> CImTavlon::NewList(ImListRule admits) const {
    CImObT<IImList> list = New<List>();
    list->KeepRule(admits);
    return list;
}
