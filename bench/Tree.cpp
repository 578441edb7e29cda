// The tree against the platform's tree view: the same groups, texts and row height in a window of the same size.

#include <windows.h>

#include <commctrl.h>

#include <string>

#include "Bench.h"
#include "wskinlib/quillet.h"

namespace {

constexpr int kWidth = 600;
constexpr int kHeight = 400;
constexpr int kRowHeight = 20;
constexpr int kGroups = 50;
constexpr int kGroupSize = 100;
constexpr int kPages = 100;

std::wstring NodeText(int group, int member) {
    return member < 0 ? L"Group " + std::to_wstring(group) : L"Contact " + std::to_wstring(group * kGroupSize + member);
}

class Window {
public:
    explicit Window(const wchar_t* className, DWORD style = 0)
        : m_wnd(CreateWindowExW(0, className, L"", WS_POPUP | WS_VISIBLE | style, 50, 50, kWidth, kHeight, nullptr,
                                nullptr, nullptr, nullptr)) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
    }
    ~Window() { DestroyWindow(m_wnd); }
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    operator HWND() const { return m_wnd; }

private:
    HWND m_wnd;
};

class OurTree {
public:
    OurTree() {
        m_skin.Create(m_window, 1);
        m_skin.SetBkColor(RGB(255, 255, 255));
        m_tree = g_skinRes->CreateTreeCtrl(&m_skin, {}, "scrollbarv_config");
        m_tree->SetFromLTRB(0, 0, 0, 0, 1);
        m_tree->QueryTreeCtrl()->EnableDelayListItemAdd(1);
        UpdateWindow(m_window);
    }

    void Fill(int groups) {
        for (int group = 0; group < groups; ++group) {
            const CImObj parent = AddNode(m_tree->QueryTreeCtrl()->GetRoot(), NodeText(group, -1));
            for (int member = 0; member < kGroupSize; ++member)
                AddNode(parent, NodeText(group, member));
            CImObT<CWSTreeItem>(parent)->SetExpand(1);
        }
        m_tree->QueryTreeCtrl()->UpdateTree();
        UpdateWindow(m_window);
    }

    void PageDown() {
        const CWSCtrl bar = m_tree->QueryCtrlList()->GetScrollBar();
        bar->GetSkinEvent()->ScrollPageDown(bar);
        UpdateWindow(m_window);
    }

private:
    static CImObj AddNode(const CImObT<CWSTreeItem>& parent, const std::wstring& text) {
        const CImObT<CWSTreeItemEx> node = New<CWSTreeItemEx>(parent);
        node->SetNameW(text.c_str());
        node->SetItemHeight(kRowHeight);
        parent->GetChildren()->AddTail(node);
        return node;
    }

    Window m_window{L"STATIC"};
    CWSkinObj m_skin;
    CWSCtrl m_tree;
};

class PlatformTree {
public:
    PlatformTree() {
        SendMessageW(m_window, TVM_SETITEMHEIGHT, kRowHeight, 0);
        UpdateWindow(m_window);
    }

    void Fill(int groups) {
        SendMessageW(m_window, WM_SETREDRAW, FALSE, 0);
        for (int group = 0; group < groups; ++group) {
            HTREEITEM parent = AddNode(TVI_ROOT, NodeText(group, -1));
            for (int member = 0; member < kGroupSize; ++member)
                AddNode(parent, NodeText(group, member));
            SendMessageW(m_window, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(parent));
        }
        SendMessageW(m_window, WM_SETREDRAW, TRUE, 0);
        SendMessageW(m_window, WM_VSCROLL, SB_TOP, 0);
        RedrawWindow(m_window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }

    void PageDown() {
        SendMessageW(m_window, WM_VSCROLL, SB_PAGEDOWN, 0);
        UpdateWindow(m_window);
    }

private:
    static const wchar_t* RegisteredClass() {
        InitCommonControls();
        return WC_TREEVIEWW;
    }

    HTREEITEM AddNode(HTREEITEM parent, std::wstring text) {
        TVINSERTSTRUCTW insert{};
        insert.hParent = parent;
        insert.hInsertAfter = TVI_LAST;
        insert.item.mask = TVIF_TEXT;
        insert.item.pszText = text.data();
        return reinterpret_cast<HTREEITEM>(
            SendMessageW(m_window, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
    }

    Window m_window{RegisteredClass(), TVS_NOTOOLTIPS};
};

template <class Tree, int Groups>
double Fill() {
    Tree tree;
    return bench::Time([&] { tree.Fill(bench::IsQuick() ? 2 : Groups); });
}

template <class Tree>
double Scroll() {
    Tree tree;
    tree.Fill(bench::IsQuick() ? 2 : kGroups);
    return bench::Time([&] { tree.PageDown(); }, kPages);
}

const bench::Register kFill({"tree_fill", Fill<OurTree, kGroups>, Fill<PlatformTree, kGroups>, 1.0});
const bench::Register kScale({"tree_scale", Fill<OurTree, 4 * kGroups>, Fill<OurTree, kGroups>, 5.0});
const bench::Register kScroll({"tree_scroll", Scroll<OurTree>, Scroll<PlatformTree>, 0.5});

}  // namespace
