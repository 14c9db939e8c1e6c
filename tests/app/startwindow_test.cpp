// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's start-up state: the show command from the saved state and "OpenState", and
// the restore of the stored placement.
#include <gtest/gtest.h>

#include <QWidget>

#include <limits>

#include "app/startwindow.h"
#include "config/configuration.h"
#include "platform/registry.h"
#include "support/private_registry.h"

// Follows the main window's start from stored values to the visible window. Tables first pin down
// how a starter's command, a saved state and the open setting combine into a show command, and
// which window state each command means. The restore tests then write values to a private
// registry, call RestoreMainForm on a bare widget, and check both the returned command and the
// geometry. The restart test runs the whole path: save, restore, then ApplyStartShowCommand, which
// is also tested alone.
TEST(StartShowCommand, SavedStateAndOpenState) {
  // An openState of 3 follows the saved state, while 0, 1 and 2 force normal, minimised and
  // maximised. With 3 and a saved 7, nothing matches and the starter's command comes back
  // unchanged.
  struct { const char* why; quint32 starter; qint32 saved; int openState; quint32 show; } const cases[] = {
      {"last state normal", SW_SHOWDEFAULT, 0, 3, SW_RESTORE},
      {"last state minimised", SW_SHOWDEFAULT, 1, 3, SW_SHOWMINIMIZED},
      {"last state maximised", SW_SHOWDEFAULT, 2, 3, SW_SHOWMAXIMIZED},
      {"saved normal beats a minimised starter", SW_SHOWMINIMIZED, 0, 3, SW_RESTORE},
      {"always maximised over a saved normal", SW_SHOWDEFAULT, 0, 2, SW_SHOWMAXIMIZED},
      {"always minimised", SW_SHOWDEFAULT, 2, 1, SW_SHOWMINIMIZED},
      {"always normal, whatever the last state", SW_SHOWDEFAULT, 2, 0, SW_RESTORE},
      {"saved state out of range keeps the starter's", SW_SHOWDEFAULT, 7, 3, SW_SHOWDEFAULT},
      {"a hiding starter survives out of range", SW_HIDE, -1, 3, SW_HIDE},
      {"an unknown setting keeps the starter's", SW_SHOWDEFAULT, 2, 9, SW_SHOWDEFAULT},
  };
  for (const auto& c : cases)
    EXPECT_EQ(StartShowCommand(c.starter, c.saved, c.openState), c.show) << c.why;
}

TEST(StartWindowState, ShowCommands) {
  using S = TStartWindowState;
  struct { quint32 show; S state; } const cases[] = {
      {0, S::Hidden}, {1, S::Normal}, {2, S::Minimized}, {3, S::Maximized}, {6, S::Minimized},
      {7, S::Minimized}, {9, S::Normal}, {10, S::Normal}, {5, S::Normal},
  };
  for (const auto& c : cases) EXPECT_EQ(StartWindowState(c.show), c.state) << c.show;
}

namespace {

// A failed ASSERT returns from this function only, so the calling test would still run on and
// report its own failures too.
void Store(const std::function<void(TRegistry&)>& write) {
  TRegistry r;
  ASSERT_TRUE(r.OpenKey(ConfigurationKey(), true));
  write(r);
  ASSERT_TRUE(r.CloseKey());
}

QByteArray PlacementOf(const QRect& normal) {
  TWindowPlacement p;
  p.SetNormalRect(normal);
  return EncodeWindowPlacement(p);
}

}  // namespace

TEST(RestoreMainForm, MissingOrDamagedValuesGiveANormalWindowWithItsDesignedBounds) {
  const QRect designed(10, 20, 400, 300), stored(50, 60, 500, 350);
  struct { const char* why; std::function<void(TRegistry&)> write; } const cases[] = {
      {"no key", nullptr},
      {"no state", [&](TRegistry& r) { r.WriteBinaryData("QorMainForm", PlacementOf(stored)); }},
      {"no placement", [&](TRegistry& r) { r.WriteInteger("QorMainFormState", 2); }},
      {"short placement",
       [&](TRegistry& r) {
         r.WriteInteger("QorMainFormState", 2);
         // Cut to 40 bytes, the record is incomplete, so even the valid state 2 beside it must not
         // maximise the window.
         r.WriteBinaryData("QorMainForm", PlacementOf(stored).left(40));
       }},
      {"placement wider than a coordinate can hold",
       [&](TRegistry& r) {
         r.WriteInteger("QorMainFormState", 0);
         TWindowPlacement p;
         // Right minus Left is 4294967295 here, more than a signed 32-bit width can hold.
         p.Left = std::numeric_limits<qint32>::min();
         p.Right = std::numeric_limits<qint32>::max();
         p.Bottom = 300;
         r.WriteBinaryData("QorMainForm", EncodeWindowPlacement(p));
       }},
      {"placement at the far edge of the coordinates",
       [&](TRegistry& r) {
         r.WriteInteger("QorMainFormState", 0);
         TWindowPlacement p;
         // This width is 2147483647, which just fits in 32 bits, yet the placement must still be
         // refused.
         p.Left = std::numeric_limits<qint32>::min();
         p.Right = -1;
         p.Bottom = 300;
         r.WriteBinaryData("QorMainForm", EncodeWindowPlacement(p));
       }},
      {"state of the wrong type",
       [&](TRegistry& r) {
         // The placement is valid here, but a state stored as a string must make the whole restore
         // fall back, bounds included.
         r.WriteString("QorMainFormState", "2");
         r.WriteBinaryData("QorMainForm", PlacementOf(stored));
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // A new registry for each case keeps one case's values from completing the next one's missing
    // half.
    TPrivateRegistry registry;
    // The "no key" case has an empty function, and calling that would throw
    // std::bad_function_call.
    if (c.write) Store(c.write);
    QWidget form;
    form.setObjectName("QorMainForm");
    form.setGeometry(designed);
    // The starter asks for minimised and the setting for maximised, so a normal result shows that
    // neither is consulted when the stored values are unusable.
    EXPECT_EQ(RestoreMainForm(form, SW_SHOWMINIMIZED, 2), quint32(SW_SHOWNORMAL));
    EXPECT_EQ(form.geometry(), designed);
  }
}

TEST(RestoreMainForm, PlacementAndStateSurviveARestart) {
  TPrivateRegistry registry;
  const QRect normal(40, 50, 520, 380);
  {
    QWidget form;
    form.setObjectName("QorMainForm");
    form.setGeometry(normal);
    form.show();
    // Maximised only after the normal bounds are set, so the saved placement has to carry bounds
    // that differ from what is on screen.
    form.showMaximized();
    DEFAULTS config;
    ASSERT_TRUE(config.SaveWindowState(form));
  }
  for (int openState : {3, 0}) {
    SCOPED_TRACE(openState);
    QWidget form;
    form.setObjectName("QorMainForm");
    // Bounds unlike the saved ones, so a later match can only come from the registry.
    form.setGeometry(5, 5, 100, 100);
    const quint32 show = RestoreMainForm(form, SW_SHOWDEFAULT, openState);
    ApplyStartShowCommand(form, show);
    EXPECT_EQ(form.isMaximized(), openState == 3);
    EXPECT_TRUE(form.isVisible());
    // A maximised window's geometry is not its normal one, so it is brought back to normal before
    // comparing. With openState 0 it is normal already.
    form.showNormal();
    EXPECT_EQ(form.geometry(), normal) << "the normal bounds come back";
  }
}

TEST(RestoreMainForm, BoundsOffEveryScreenAreBroughtBack) {
  TPrivateRegistry registry;
  Store([](TRegistry& r) {
    r.WriteInteger("QorMainFormState", 0);
    r.WriteBinaryData("QorMainForm", PlacementOf(QRect(90000, 90000, 300, 200)));
  });
  QWidget form;
  form.setObjectName("QorMainForm");
  EXPECT_EQ(RestoreMainForm(form, SW_SHOWDEFAULT, 3), quint32(SW_RESTORE));
  // The size must survive and only the position move. The new x depends on the screen, so the test
  // asks merely that it is below 90000.
  EXPECT_EQ(form.geometry().size(), QSize(300, 200));
  EXPECT_LT(form.geometry().x(), 90000);
}

TEST(ApplyStartShowCommand, HiddenMinimisedMaximisedNormal) {
  struct { quint32 show; bool visible; Qt::WindowStates state; } const cases[] = {
      {SW_HIDE, false, Qt::WindowNoState},
      {SW_SHOWMINIMIZED, true, Qt::WindowMinimized},
      {7, true, Qt::WindowMinimized},
      {SW_SHOWMAXIMIZED, true, Qt::WindowMaximized},
      {SW_RESTORE, true, Qt::WindowNoState},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.show);
    QWidget form;
    ApplyStartShowCommand(form, c.show);
    EXPECT_EQ(form.isVisible(), c.visible);
    // The mask drops other bits, such as the active flag, which depend on the platform and not on
    // the command.
    EXPECT_EQ(form.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized), c.state);
  }
}
