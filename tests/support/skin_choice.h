#pragma once
// Choosing a skin in the table of contents' pop-up, as the user does.
#include "contents/frm_contents.h"

#include <QString>
#include <gtest/gtest.h>

namespace test_support {

inline void ChooseSkin(frmContents& hub, const QString& name)
{
    for (int i = 0; i < hub.cmbSkin->ListCount(); ++i)
        if (hub.cmbSkin->List(i) == name) {
            hub.cmbSkin->SetListIndex(i);
            return;
        }
    FAIL() << "no row " << name.toStdString();
}

} // namespace test_support
