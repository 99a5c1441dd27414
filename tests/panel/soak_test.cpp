// Many lives of the instrument in one process: after a few lives to warm the
// system's caches, the process must hold exactly what it held, life after
// life: GDI objects, windows and menus, heap bytes and committed memory.
#include "panelrig.h"
#include "resourcecount.h"

#include <gtest/gtest.h>

namespace {

const int WARM_UP = 10;
const int BOUND_LIVES = 300;
const int UNBOUND_LIVES = 20000;
const int MENU_EVERY = 4;   // lives; the context menu's loop is slow under Wine

// Ends the panel's context menu as soon as its loop waits for input: the
// menu's loop tells the owner with WM_ENTERIDLE.
class MenuCloser {
public:
  explicit MenuCloser(HWND owner) : owner_(owner) {
    closer_ = this;
    previous_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(owner, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(proc)));
  }
  ~MenuCloser() {
    SetWindowLongPtrA(owner_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous_));
    closer_ = nullptr;
  }
  MenuCloser(const MenuCloser&) = delete;
  MenuCloser& operator=(const MenuCloser&) = delete;

  int opened = 0;

private:
  static LRESULT CALLBACK proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_ENTERIDLE && wParam == MSGF_MENU) {
      ++closer_->opened;
      EndMenu();
    }
    return CallWindowProcA(closer_->previous_, window, message, wParam, lParam);
  }
  static MenuCloser* closer_;
  HWND owner_;
  WNDPROC previous_;
};
MenuCloser* MenuCloser::closer_ = nullptr;

// One life of a bound instrument: made, bound and shown, attached and run,
// its reading shown and drawn, every button clicked, the context menu opened
// and closed (in every fourth life), deleted. Gives what went wrong, or ""
// when the life went as it should.
std::string panelLife(int life) {
  int mode = life % Mode::KINDS;
  PanelRig rig(modeProperties(mode));
  if (!rig.panel()) return "no panel";
  rig.attach();
  rig.clock(10 * US, 10 * US, 5);
  TYPEDVALUE value = rig.report(0.001);
  rig.active->showData(0, &value);
  rig.active->drawPart(0);
  for (int id : {RESET_EDGE_BUTTON, GATE_POLARITY_BUTTON, RESET_BUTTON, MODE_BUTTON}) rig.click(id);
  if (life % MENU_EVERY == 0) {
    MenuCloser closer(rig.panel());
    SendMessageA(rig.panel(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(rig.panel()), MAKELPARAM(50, 50));
    if (closer.opened != 1) return "the context menu did not open once";
  }
  rig.part.writes.clear();
  rig.destroy();
  // Every click took: both polarities swapped, the mode moved on.
  if (rig.part.writes.size() != 3 || rig.part.writes[0].text != "1" || rig.part.writes[1].text != "1" ||
      rig.part.writes[2].text != std::to_string((mode + 1) % Mode::KINDS))
    return "the clicks did not all take";
  return "";
}

// One life of an object without a component: made, attached, run, read and
// deleted, through either pair of exports.
void unboundLife(int life) {
  if (life % 2) {
    Rig rig;
    rig.attach();
    rig.clock(10 * US, 10 * US, 3);
    rig.read(0.0001);
  } else {
    IACTIVEMODEL* active = modelDll().createactivemodel("CTIMER", nullptr);
    modelDll().deletedsimmodel(active->digitalModel("CTIMER"));
  }
}

void expectUnchanged(const ResourceCount& before, const ResourceCount& after) {
  EXPECT_EQ(after.gdiObjects, before.gdiObjects) << describe(before, after);
  EXPECT_EQ(after.userObjects(), before.userObjects()) << describe(before, after);
  EXPECT_EQ(after.heapBytes, before.heapBytes) << describe(before, after);
  EXPECT_EQ(after.committedBytes, before.committedBytes) << describe(before, after);
}

}  // namespace

TEST(Soak, BoundLivesLeaveNothingBehind) {
  for (int life = 0; life < WARM_UP; ++life) ASSERT_EQ(panelLife(life), "") << "life " << life;
  ResourceCount before = ResourceCount::now();
  for (int life = 0; life < BOUND_LIVES; ++life) ASSERT_EQ(panelLife(life), "") << "life " << life;
  expectUnchanged(before, ResourceCount::now());
}

TEST(Soak, UnboundLivesLeaveNothingBehind) {
  for (int life = 0; life < WARM_UP; ++life) unboundLife(life);
  ResourceCount before = ResourceCount::now();
  for (int life = 0; life < UNBOUND_LIVES; ++life) unboundLife(life);
  expectUnchanged(before, ResourceCount::now());
}
