#pragma once
// The page view over the main dialog's 24 edits and its page label.

#include "afxwin.h"
#include "page_view.h"

#include <string>

class CEditPageView : public CPageView {
public:
    CEditPageView(CEdit (&month)[kRowsPerPage], CEdit (&day)[kRowsPerPage], CEdit (&message)[kRowsPerPage],
                  CStatic& pageLabel)
        : m_month(month), m_day(day), m_message(message), m_pageLabel(pageLabel)
    {
    }

    CString GetFieldText(int row, EFieldKind kind) override
    {
        CString text;
        Field(row, kind).GetWindowText(text);
        return text;
    }
    void SetFieldText(int row, EFieldKind kind, const CString& text) override { Field(row, kind).SetWindowText(text); }
    // A screen reader hears the page number with its meaning, not a bare "3".
    void SetPageLabel(const CString& text) override
    {
        m_pageLabel.SetWindowText(text);
        m_pageLabel.SetAccessibleName(CString("Page " + text.bytes()));
    }

    // Names every edit by its column and row, e.g. "Message, row 3", so that
    // a screen reader can tell 24 otherwise identical fields apart.
    void NameFields()
    {
        for (int row = 1; row <= kRowsPerPage; ++row) {
            const std::string suffix = ", row " + std::to_string(row);
            Field(row, EFieldKind::Month).SetAccessibleName(CString("Month" + suffix));
            Field(row, EFieldKind::Day).SetAccessibleName(CString("Day" + suffix));
            Field(row, EFieldKind::Message).SetAccessibleName(CString("Message" + suffix));
        }
    }

private:
    CEdit& Field(int row, EFieldKind kind)
    {
        switch (kind) {
        case EFieldKind::Month: return m_month[row - 1];
        case EFieldKind::Day: return m_day[row - 1];
        case EFieldKind::Message: break;
        }
        return m_message[row - 1];
    }

    CEdit (&m_month)[kRowsPerPage];
    CEdit (&m_day)[kRowsPerPage];
    CEdit (&m_message)[kRowsPerPage];
    CStatic& m_pageLabel;
};
