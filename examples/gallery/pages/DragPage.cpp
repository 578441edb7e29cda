#include <algorithm>

#include "Page.h"

namespace {

constexpr char kSpaceName[] = "gallery contacts";
constexpr int kGroupWidth = 220;
constexpr int kGroupHeight = 400;
constexpr int kCardWidth = 196;
constexpr int kCardHeight = 56;
constexpr int kCardGap = 8;
constexpr int kGroupPadding = 12;
constexpr COLORREF kGroupColor = RGB(246, 246, 246);
constexpr COLORREF kTargetColor = RGB(219, 236, 249);

constexpr const wchar_t* kGroupNames[] = {L"Friends", L"Colleagues", L"Family"};

constexpr struct {
    const wchar_t* name;
    const wchar_t* portrait;
    size_t group;
} kContacts[] = {
    {L"Mira Holt", L"image\\gallery\\avatar1.png", 0},   {L"林小雨", L"image\\gallery\\avatar5.png", 0},
    {L"Tomas Reyne", L"image\\gallery\\avatar0.png", 0}, {L"Odile Marsh", L"image\\gallery\\avatar2.png", 0},
    {L"陈远", L"image\\gallery\\avatar8.png", 1},        {L"Kofi Brandt", L"image\\gallery\\avatar4.png", 1},
    {L"Aunt Wen", L"image\\gallery\\avatar6.png", 2},
};

/// What is dragged: a card, with a picture of it under the cursor.
class DraggedCard : public CImOQuery, public IImDragObject {
    IM_CLASS(DraggedCard, CImOQuery, "GALLERY")
    IM_PART(IImDragObject)

    CImObT<IImMouseView> GetView() override {
        const CImObT<IImMouseView> view = g_mouseViewMgr->CreateView();
        view->SetLayer(0, {0, 0, kCardWidth, kCardHeight}, card->GetBitmap(kPaperColor));
        view->SetOffset(kCardWidth / 2, kCardHeight / 2);
        view->SetAlpha(220);
        return view;
    }

    CWSCtrl card;
};

/// A column of cards that can be dropped on.
struct Group : IImDropTarget {
    HWND GetDropWnd() override { return box->GetOwner()->GetWnd(); }
    void GetDropRect(RECT* rect) override { box->GetRect(rect); }
    void OnDragEnter() override { Show(L"OnDragEnter", kTargetColor); }
    void OnDragLeave() override { Show(L"OnDragLeave", kGroupColor); }
    void OnDrop() override {
        const CWSCtrl card = CImObT<DraggedCard>(g_dragMgr->GetDragData())->card;
        const CWSCtrl source = card->GetParent();
        card->AttachToNewParent(box, -1);
        source->UpdateLayoutOrientation(0);
        box->UpdateLayoutOrientation(0);
        source->Invalidate();
        Show(L"OnDrop", kGroupColor);
    }

    void Show(const wchar_t* notification, COLORREF color) const {
        Report(notification, box);
        box->QueryStaticColor()->SetBkColor(color);
        box->Invalidate();
    }

    CWSCtrl box;
};

class DragPage : public Page {
public:
    ~DragPage() override { g_dragMgr->RemoveSpace(kSpaceName); }

private:
    void Build() override {
        for (int x = 0; Group & group : m_groups) {
            const wchar_t* name = kGroupNames[&group - m_groups];
            Heading(name, x, 0, kGroupWidth);
            group.box =
                Place(g_skinRes->CreateStaticColor(Owner(), Panel()), x, kHeadingHeight, kGroupWidth, kGroupHeight);
            group.box->SetName(g_strHelp->Narrow(name).c_str());
            group.box->QueryStaticColor()->SetBkColor(kGroupColor);
            group.box->QueryStaticColor()->SetModifyColor(1);
            group.box->SetLayoutOrientation(IWSkinCtrl::ORIENTATION_VERTICAL);
            group.box->SetLayoutPadding(kGroupPadding, kGroupPadding, kGroupPadding, kGroupPadding);
            g_dragMgr->GetSpace(kSpaceName, 1)->AddTarget(&group);
            x += kGroupWidth + 20;
        }
        for (const auto& contact : kContacts)
            AddCard(m_groups[contact.group].box, contact.name, contact.portrait);
    }

    void AddCard(const CWSCtrl& box, const wchar_t* name, const wchar_t* portrait) {
        const CWSCtrl card = g_skinRes->CreateImageButton(Owner(), box, "btn_headback", 0);
        card->SetSkinCtrlPos({});  // the group's layout places it
        card->SetSize(kCardWidth, kCardHeight, 1);
        card->SetLayoutMargin(0, 0, 0, kCardGap);
        card->SetSkinEvent(this);
        card->QueryBtn()->EnableDragEvent(1);
        card->QueryText()->SetTextW(name);
        card->QueryText()->SetFormat(DT_SINGLELINE | DT_VCENTER);
        card->QueryText()->SetLeftOffset(60);
        const CImgLoadModeLock untinted(kImgLoadUntinted);
        CreatePicture(card, portrait)->SetFromLTWH(8, 8, 40, 40, 1);
        box->UpdateLayoutOrientation(0);
    }

    void OnBtnDrag(CWSCtrl card) override {
        if (g_dragMgr->IsDragging())
            return;
        Page::OnBtnDrag(card);
        const CImObT<DraggedCard> dragged = New<DraggedCard>();
        dragged->card = card;
        g_dragMgr->BeginDrag(g_dragMgr->GetSpace(kSpaceName, 0), dragged);
    }

    void Visit(Tour& tour) override {
        const CWSCtrl card = m_groups[0].box->GetChild(2);
        tour.Hover(card);
        tour.Press();
        tour.Glide({m_groups[1].box, 130, 190});
        tour.Shot();
        tour.Release();
        tour.Expect("the card has changed its group", [this, card] { return card->GetParent() == m_groups[1].box; });
    }

    Group m_groups[std::size(kGroupNames)];
};

const PageEntry kEntry = AddPage<DragPage>({
    .order = 120,
    .name = "drag",
    .title = L"Drag and drop",
    .summary = L"Drag a contact into another group. The picture under the cursor is a mouse view.",
    .icon = L"image\\gallery\\page_drag.png",
});

}  // namespace
