#pragma once
// The fixture of the desktop tests that make a new fixture list through its dialog: a fixed
// Saturday morning, and the dialog and the list's window gone after each test.
#include "support/clock_random.h"
#include "support/desktop_user.h"
#include "support/ui_helpers.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <gtest/gtest.h>

class NewListDesktopTest : public ::testing::Test {
protected:
    void SetUp() override { KV_DESKTOP_ONLY(); }
    void TearDown() override
    {
        kvtest::deleteWindows(QStringLiteral("frm3SpielplanAnlegenNeu"));
        kvtest::deleteWindows(QStringLiteral("frm3SpielPlan"));
    }
    kvtest::FixedClock clock{QDateTime(QDate(2026, 3, 14), QTime(10, 5, 0))};
};
