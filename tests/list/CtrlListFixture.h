#pragma once

#include "support/SkinTest.h"
#include "wskinlib/IWSkinRange.h"
#include "wskinlib/IWSkinRes.h"
#include "wskinlib/WSkinCtrlList.h"

/// A control list with a view 100 pixels high. Its rows carry their first index as their id.
class CtrlListTest : public SkinTest {
protected:
    static constexpr wnd_lib::WLRect kListRect{10, 10, 210, 114};
    static constexpr int kViewTop = 12;
    static constexpr int kRowHeight = 20;

    CtrlListTest() { MakeList(); }

    void MakeList() { list = Place(g_skinRes->CreateCtrlList(Skin(), {}, "scrollbarv_config"), kListRect); }
    IWSCtrlList* List() const { return list->QueryCtrlList(); }
    CWSkinCtrlList& Concrete() const { return static_cast<CWSkinCtrlList&>(*list.GetCtrl()); }
    CWSCtrl Row(int index) const { return List()->FindItemByIndex(index); }
    /// The point `y` pixels below the top of the view.
    static POINT At(int y) { return {60, kViewTop + y}; }

    void Fill(const std::vector<int>& heights) {
        for (const int height : heights) {
            const CWSCtrl row = List()->InsertColorItem(-1, height);
            row->SetId(List()->GetItemCount() - 1);
            row->QueryBtnColor()->SetBkColor(kNoColor, kBlue, kNoColor, kNoColor);
        }
        List()->UpdateContent();
        Pump();
        listener.Forget();
    }
    void Fill(int count) { Fill(std::vector(count, kRowHeight)); }

    void ScrollTo(int fv) {
        List()->SetFV(fv);
        List()->UpdateContent();
    }

    void ClickWith(int key, int index) {
        keys.Down(key);
        mouse.Click(CentreOf(Row(index)));
        keys.Up(key);
    }

    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (int i = 0; i < List()->GetItemCount(); ++i)
            ids.push_back(Row(i)->GetId());
        return ids;
    }

    /// The indices of the rows that answer non-zero.
    std::vector<int> RowsWhere(int (IWSkinCtrl::*test)()) const {
        std::vector<int> indices;
        for (int i = 0; i < List()->GetItemCount(); ++i) {
            if ((Row(i).GetCtrl()->*test)())
                indices.push_back(i);
        }
        return indices;
    }

    /// The numbers that came with every notification of that name, in one run.
    std::vector<long long> Numbers(std::string_view name) const {
        std::vector<long long> numbers;
        for (const Notification& heard : listener.All(name))
            numbers.insert(numbers.end(), heard.numbers.begin(), heard.numbers.end());
        return numbers;
    }

    CWSCtrl list;
};
