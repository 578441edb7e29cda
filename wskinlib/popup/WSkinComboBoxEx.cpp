#include "wskinlib/WSkinComboBoxEx.h"

#include <algorithm>
#include <cstdio>

#include "popup/Picture.h"
#include "tavlon/imtimer.h"
#include "wskinlib/IWSEdit.h"
#include "wskinlib/IWSkin.h"
#include "wskinlib/IWSkinRes.h"
#include "wskinlib/IWSkinStatic.h"
#include "wskinlib/WSComboBoxItem.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBorderColor = RGB(223, 225, 227);
constexpr COLORREF kOpenBorderColor = RGB(0, 163, 246);
constexpr COLORREF kDisabledBkColor = RGB(234, 237, 240);
constexpr COLORREF kDisabledTextColor = RGB(153, 153, 153);
constexpr COLORREF kDarkBkColor = RGB(46, 48, 51);
constexpr COLORREF kDarkHoverColor = RGB(62, 65, 69);
constexpr COLORREF kDarkTextColor = RGB(180, 183, 186);

/// What the text leaves free at the right for the arrow.
constexpr int kArrowRoom = 20;

/// The list takes its texts as a menu does, with "&&" for an ampersand.
CImObT<IImWStr> DeCodeSpecialSymbolW(const CImObT<IImWStr>& text) {
    return text->Replace(L"&", L"&&");
}

}  // namespace

CWSkinComboBoxEx::~CWSkinComboBoxEx() {
    CWSkinComboBoxEx::Destroy();
}

int CWSkinComboBoxEx::Create(IWSkin* owner, CWSCtrl parent) {
    if (!CWSkinCtrl::Create(owner, std::move(parent)))
        return 0;
    CreateParts(owner);
    return 1;
}

void CWSkinComboBoxEx::CreateParts(IWSkin* owner) {
    m_frame = g_skinRes->CreateStaticDraw(owner, this);
    m_frame->SetFromLTRB(0, 0, 0, 0, 1);
    m_frame->QueryStatic()->SetBoderColor(kBorderColor);
    m_frame->QueryStatic()->SetBkColor(kWhite);

    m_dropBtn = g_skinRes->CreateImageButton(owner, m_frame, nullptr, 0);
    m_dropBtn->SetFromLTRB(1, 1, 1, 1, 1);
    m_dropBtn->SetSkinEvent(this);
    m_dropBtn->SetAutoAcceptFocus(1);

    m_edit = g_skinRes->CreateEdit(owner, m_frame, 0);
    m_edit->SetFromLTRB(1, 1, kArrowRoom, 1, 1);
    m_edit->QuerySEdit()->SetBoderColor(kNoColor);
    m_edit->QuerySEdit()->SetBkColor(kWhite);
    CWSkinComboBoxEx::SetDropList(1);
    m_edit->SetAutoAcceptFocus(0);
    m_edit->SetSkinEvent(this);

    m_face = g_skinRes->CreateStaticDraw(owner, m_frame);
    m_face->SetFromLTRB(1, 1, kArrowRoom, 1, 1);
    m_face->QueryStatic()->SetBkColor(kWhite);
    m_face->SetVisible(0);

    m_arrow = AddPicture(m_frame, L"image\\NewIcon\\chatWindow\\btn3\\arrow_hov.png");
    m_arrow->SetFromVCenterRW(5, 4, 8, 5, 1);
    m_separator = AddPicture(m_frame, L"image\\public\\btnsep.png");
    m_separator->SetFromRTWB(18, 1, 2, 1, 1);
}

void CWSkinComboBoxEx::Destroy() {
    // Somebody may hold on to a part; a copy's parts listen to its source.
    for (const CWSCtrl& part : {m_dropBtn, m_edit}) {
        if (part->GetSkinEvent() == this)
            part->SetSkinEvent(nullptr);
    }
    m_textsBefore.clear();
    CWSkinCtrl::Destroy();
    if (CWSkinComboBoxEx::IsPopComboBoxList())
        g_ComboBoxListLib->CloseComboBoxList();
}

int CWSkinComboBoxEx::GetCursor(int x, int y, HICON& cursor) {
    cursor = ::LoadCursorW(nullptr, IDC_ARROW);
    return 1;
}

void CWSkinComboBoxEx::SetEnable(int enable) {
    const COLORREF background = enable ? kWhite : kDisabledBkColor;
    m_frame->QueryStatic()->SetBkColor(background);
    m_face->QueryStatic()->SetBkColor(background);
    SetEditBK(background);
    SetEditTextColor(enable ? RGB(0, 0, 0) : kDisabledTextColor);
    CWSkinCtrl::SetEnable(enable);
}

void CWSkinComboBoxEx::SetDropList(int dropList) {
    m_edit->SetProcessMouseMsg(!dropList);
    m_edit->SetAcceptMouseMsg(!dropList);
    m_edit->QuerySEdit()->SetReadOnly(dropList != 0);
}

void CWSkinComboBoxEx::SetEditBK(COLORREF color) {
    m_edit->QuerySEdit()->SetBkColor(color);
}

void CWSkinComboBoxEx::SetEditTextColor(COLORREF color) {
    m_edit->QuerySEdit()->SetColor(color);
}

void CWSkinComboBoxEx::SetEnableMenu(int enable) {
    m_edit->QuerySEdit()->SetEnableMenu(enable);
}

void CWSkinComboBoxEx::SetStyle(int style) {
    if (style != STYLE_DARK)
        return;
    m_dark = true;
    m_listColors = {.border = kDarkBkColor,
                    .normal = kDarkBkColor,
                    .down = kDarkHoverColor,
                    .hover = kDarkHoverColor,
                    .text = kWhite,
                    .background = kDarkBkColor};
    SetEditBK(kDarkBkColor);
    m_frame->QueryStatic()->SetBkColor(kNoColor);
    m_frame->QueryStatic()->SetBkImageW(L"image\\PdfReader\\pulldown\\size_bg.png");
    m_frame->QueryScale()->SetScaleParam(4, 4, 4, 4);
    m_arrow->QueryScale()->SetScaleParam(4, 4, 4, 4);
    m_arrow->SetFromRTWB(1, 1, 17, 1, 1);
    m_separator->SetVisible(0);
    ShowOpen(false);
}

void CWSkinComboBoxEx::ShowOpen(bool open) {
    if (m_dark) {
        m_arrow->QueryStatic()->SetBkImageW(open ? L"image\\PdfReader\\pulldown\\pushdown_hov.png"
                                                 : L"image\\PdfReader\\pulldown\\pushdown_nor.png");
        SetEditTextColor(open ? kWhite : kDarkTextColor);
    }
    const COLORREF border = open ? kOpenBorderColor : kBorderColor;
    m_frame->QueryStatic()->SetBoderColor(m_dark ? kNoColor : border);
    m_frame->Invalidate();
}

// The open list holds the items as they were when it opened, and names its rows by those indices. Rather than let it
// report a row that has gone or moved, a change of the items ends it first. It is answered here and not when its loop
// returns, so that what the caller does next, such as selecting one of the new items, stands.
bool CWSkinComboBoxEx::CancelOpenList() {
    if (!IsPopComboBoxList())
        return true;
    const CWSCtrlGuard self(this);
    while (self.IsNotNull() && !m_textsBefore.empty())
        HandleRet(kNone, m_textsBefore.begin()->first);
    if (self.IsNotNull())
        g_ComboBoxListLib->CloseComboBoxList();
    return self.IsNotNull();
}

void CWSkinComboBoxEx::ClearAllString() {
    if (!CancelOpenList())
        return;
    m_hoverIndex = m_curSel = kNone;
    m_texts->RemoveAll();
    m_itemData.Clear();
}

int CWSkinComboBoxEx::AddString(const wchar_t* text) {
    if (!CancelOpenList())
        return kNone;
    if (m_texts.IsNull())
        m_texts = g_tavlon->NewStlVector();
    m_texts->Add(text);
    return GetItemCount() - 1;
}

int CWSkinComboBoxEx::DeleteString(int index) {
    // Deleting nothing leaves the list open; a listener of the cancelled list may change the items, so ask again.
    const auto exists = [&] { return index >= 0 && index < GetItemCount(); };
    if (!exists() || !CancelOpenList() || !exists())
        return kNone;
    m_texts->RemoveAt(index);
    const int last = GetItemCount() - 1;

    // Held to the end: releasing a value of the host's may do anything.
    const wnd_lib::WLHeld<CImObj> droppedData(m_itemData->Remove(index));
    const wnd_lib::WLHeld<ImIMap> data(m_itemData->Items());
    for (const auto& [key, value] : data) {
        if (static_cast<int>(key) > index)
            m_itemData->SetAt(key - 1, m_itemData->Remove(key));
    }

    // The selection follows its item, but the shown text stays: in an editable box the user may have typed over it.
    if (m_curSel == index)
        SetCurSel(kNone);
    else if (m_curSel > index)
        --m_curSel;
    return last;
}

void CWSkinComboBoxEx::SetTextString(const wchar_t* text) {
    if (!m_ownerDraw)
        m_edit->QuerySEdit()->SetTextW(text);
}

CImObT<IImWStr> CWSkinComboBoxEx::GetTextString() {
    return m_edit->QuerySEdit()->GetTextW(0, -1);
}

void CWSkinComboBoxEx::SetCurSel(int index) {
    if (m_texts.IsNull() || index < kNone || index >= GetItemCount())
        return;
    m_curSel = index;
    SetTextString(GetLBTextW(index));
}

int CWSkinComboBoxEx::FindString(int start, const wchar_t* text) {
    const std::wstring_view wanted = g_strHelp->NotNull(text);
    for (int index = std::max(start, 0); index < GetItemCount(); ++index) {
        if (GetLBTextW(index) == wanted)
            return index;
    }
    return kNone;
}

void CWSkinComboBoxEx::SetItemData(int index, CImObj given) {
    if (m_itemData.IsNull())
        m_itemData = g_tavlon->NewIMap();
    // The value that goes may be a host's, whose end may do anything.
    const wnd_lib::WLHeld<CImObj> value(std::exchange(given, {}));
    const wnd_lib::WLHeld<CImObT<IImIMap>> data(m_itemData);
    data->SetAt(index, value);
}

void CWSkinComboBoxEx::SetItemOwnerDraw(int ownerDraw) {
    m_ownerDraw = ownerDraw;
    if (!ownerDraw)
        return;
    const CWSCtrlGuard self(this);
    m_edit->SetVisible(0);
    m_face->SetVisible(1);
    if (self.IsNotNull())
        GetSkinEvent()->OnComboBoxItemOwnerDraw(CWSCtrlLent(self), CWSCtrlLent(m_face));
    if (self.IsNotNull())
        InitOwnDrawItem();
}

void CWSkinComboBoxEx::SetOwnerDrawItemCount(int count) {
    m_ownerDrawCount = count;
    InitOwnDrawItem();
}

void CWSkinComboBoxEx::InitOwnDrawItem() {
    if (!m_ownerDraw || m_ownerDrawCount <= 0 || !CancelOpenList())
        return;
    const wnd_lib::WLHeld<CImObj> droppedData(m_itemData);  // held to the end, as in DeleteString
    ClearAllString();
    for (int i = 0; i < m_ownerDrawCount; ++i)
        AddString(L"");
}

void CWSkinComboBoxEx::OnBtnClickUp(CWSCtrl btn) {
    if (btn.IsNull() || btn != m_dropBtn)
        return;
    std::puts("OnBtnClickUp start -- ");
    if (!GetEnable())
        return;
    if (!IsPopComboBoxList())
        return PopList();
    ShowOpen(false);
    g_ComboBoxListLib->CloseComboBoxList();
}

void CWSkinComboBoxEx::PopList() {
    if (!GetOwner())
        return;
    ShowOpen(true);
    m_hoverIndex = kNone;
    const UINT token = g_imTime->GetTickCount();
    m_textsBefore[token] = GetTextString();
    POINT corner = {GetRect().left, GetRect().bottom};
    GetOwner()->GetWnd().ClientToScreen(&corner);

    const CWSCtrlGuard self(this);
    // A list cut short by a fault has ended with its loop; the box then looks closed and keeps its text, telling
    // nobody.
    const wnd_lib::WLOnCutShort closed([&] {
        if (self.IsNull())
            return;
        m_hoverIndex = kNone;
        m_textsBefore.erase(token);
        ShowOpen(false);
    });
    const ListColors& colors = m_listColors;
    const int result = g_ComboBoxListLib->PopComboBoxList(
        GetOwnerWnd(), corner.x, corner.y, wnd_lib::WLLent<CImObj>(MakePopListParam()), this, token, colors.border,
        colors.normal, colors.down, colors.hover, colors.text, colors.background, m_listFrameEdge);
    if (self.IsNotNull())
        HandleRet(result, token);
}

CImObT<IImIMap> CWSkinComboBoxEx::MakePopListParam() {
    const CImObT<IImIMap> rows = g_tavlon->NewIMap();
    for (int index = 0; index < GetItemCount(); ++index)
        rows->SetAt(index, DeCodeSpecialSymbolW(m_texts->GetAt(index)));

    const CImObT<IImIMap> param = g_tavlon->NewIMap();
    param->SetAt(WSCOMBOLIST_MAX_HEIGHT, m_listHeight);
    param->SetAt(WSCOMBOLIST_ROW_HEIGHT, m_itemHeight);
    param->SetAt(WSCOMBOLIST_ROWS, rows);
    param->SetAt(WSCOMBOLIST_MIN_WIDTH, GetRect().Width());
    param->SetAt(WSCOMBOLIST_SELECTION, m_curSel);
    return param;
}

CImObT<CWSComboBoxItemBase> CWSkinComboBoxEx::AddComboBoxItem(int index, CImObj parent) {
    return GetSkinEvent()->OnComboBoxCreateItem(CWSCtrlLent(this), index, wnd_lib::WLLent<CImObj>(std::move(parent)));
}

void CWSkinComboBoxEx::HandleEvent(COMBOBOXLIST_EVENT event, UINT wParam, LONG lParam) {
    if (event != COMBOBOXLIST_HOVER)
        return;
    m_hoverIndex = static_cast<int>(wParam);
    GetSkinEvent()->OnComboBoxSelChange(CWSCtrlLent(this), m_hoverIndex);
}

// A list that is replaced is answered twice: by the service, and when its own loop returns.
void CWSkinComboBoxEx::HandleRet(int result, UINT token) {
    const auto unanswered = m_textsBefore.find(token);
    if (unanswered == m_textsBefore.end())
        return;
    const wnd_lib::WLHeld<CImObj> textBefore(std::move(unanswered->second));
    m_textsBefore.erase(unanswered);
    MakeRet(result, textBefore.GetWStr());
}

void CWSkinComboBoxEx::MakeRet(int result, const wchar_t* textBefore) {
    const CWSCtrlGuard self(this);
    m_hoverIndex = kNone;
    ShowOpen(false);
    if (result == kNone) {
        SetTextString(textBefore);
    } else {
        SetCurSel(result);
        if (self.IsNotNull())
            GetSkinEvent()->OnComboBoxRet(CWSCtrlLent(self), result);
    }
    if (self.IsNotNull())
        ShowOwnerCtrlChildren();
}

void CWSkinComboBoxEx::ShowOwnerCtrlChildren() {
    for (const CWSCtrl& child : m_face->GetChildren()->Walk())
        child->SetVisible(1);
}
