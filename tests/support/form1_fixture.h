#pragma once
// Form1 as the window tests start it: a fresh start of the program on scripted services,
// its folder present so that the default paths name a folder that exists.
#include "tests/support/scripted/scripted_toolkit.h"
#include "ui/form1.h"

#include <QTest>

#include <gtest/gtest.h>

namespace quire::test_support {

class Form1Fixture : public ::testing::Test {
protected:
    Form1Fixture() { services.textFiles.folders.insert(services.programFolder.folder); }

    /// Shows the window and waits until it has the focus, for tests of keys and focus.
    void showActive()
    {
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    ScriptedToolkit services;
    Form1 form{services.toolkit()};
};

}  // namespace quire::test_support
