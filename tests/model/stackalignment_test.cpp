// The host may call the model with a stack aligned to 4 bytes only, as the
// 32-bit Windows calling conventions allow: every face of the model must work
// whatever the stack's alignment at the call. Each operation is called here
// with the stack at each of the four offsets from a 16-byte boundary.
#include "readingtext.h"
#include "rig.h"

#include <gtest/gtest.h>

#include <cstring>

extern "C" {
// Calls the function at code with ECX = self (thiscall; null for cdecl) and
// the argBytes bytes at args as its stack arguments, the stack pointer at the
// call being shift bytes above a 16-byte boundary. Gives what the function
// leaves in EAX. Works for callee-pops and caller-pops alike: the stack is
// put back from the frame.
int callShifted(const void* code, void* self, const void* args, int argBytes, int shift);
}

asm(".text\n"
    ".globl _callShifted\n"
    "_callShifted:\n"
    "  push %ebp\n"
    "  mov %esp, %ebp\n"
    "  push %esi\n"
    "  push %edi\n"
    "  push %ebx\n"
    "  mov 8(%ebp), %ebx\n"        // code
    "  mov 20(%ebp), %ecx\n"       // argBytes
    "  mov %esp, %eax\n"
    "  sub %ecx, %eax\n"
    "  sub $32, %eax\n"
    "  and $-16, %eax\n"
    "  add 24(%ebp), %eax\n"       // + shift
    "  mov %eax, %esp\n"
    "  mov 16(%ebp), %esi\n"       // args
    "  mov %esp, %edi\n"
    "  cld\n"
    "  rep movsb\n"
    "  mov 12(%ebp), %ecx\n"       // self
    "  call *%ebx\n"
    "  lea -12(%ebp), %esp\n"
    "  pop %ebx\n"
    "  pop %edi\n"
    "  pop %esi\n"
    "  pop %ebp\n"
    "  ret\n");

namespace {

const int SHIFTS[] = {0, 4, 8, 12};

// The code of slot n of a face.
const void* slot(void* face, int n) { return (*static_cast<void* const* const*>(face))[n]; }

// The arguments of one call, packed as the stack holds them.
struct Args {
  unsigned char bytes[32];
  int size = 0;
  template <class T>
  Args& operator<<(const T& value) {
    std::memcpy(bytes + size, &value, sizeof value);
    size += static_cast<int>(sizeof value);
    return *this;
  }
};

int call(void* face, int n, const Args& args, int shift) {
  return callShifted(slot(face, n), face, args.bytes, args.size, shift);
}

}  // namespace

// The digital model: a gate period closed by evaluate, the running reading
// of reportData (in doubles), the call-back, each at every alignment.
TEST(StackAlignment, DigitalModel) {
  for (int shift : SHIFTS) {
    auto properties = modeProperties(Mode::TIME_SECS);
    Rig rig(&properties);
    rig.attach();
    IDSIMMODEL* model = rig.model;
    // Slot 6, timerEvent(time, id): the next one-second call-back is asked for.
    call(model, 6, Args() << 0LL << 0, shift);
    TYPEDVALUE value{-1, -1};
    // Slot 4, reportData(seconds, value): the gate open since 0.
    EXPECT_EQ(call(model, 4, Args() << 1.25 << &value, shift), 1) << shift;
    EXPECT_EQ(value.typeCode, TYPE_INTEGER) << shift;
    EXPECT_EQ(value.intValue, 1250000) << shift;
    // Slot 5, evaluate(time, word): CE low shuts the gate at 2.5 s.
    rig.ce.level = Level::LOW;
    call(model, 5, Args() << 2500000000000LL << 0, shift);
    value = TYPEDVALUE{-1, -1};
    call(model, 4, Args() << 3.0 << &value, shift);
    EXPECT_EQ(value.intValue, 2500000) << shift;
    // Slots 0 and 7: pinIsDigital and auxQuery.
    EXPECT_EQ(call(model, 0, Args() << static_cast<const char*>("CLK"), shift), 1) << shift;
    EXPECT_EQ(call(model, 7, Args() << 0, shift), 0) << shift;
  }
}

// The component model and the panel: showData and drawPart draw the
// reading's digits, a press of the mode button goes through the message
// handler, userAction shows the panel.
TEST(StackAlignment, ComponentAndPanel) {
  for (int shift : SHIFTS) {
    auto properties = modeProperties(Mode::TIME_SECS);
    Rig rig(&properties);
    rig.attach();
    IACTIVEMODEL* active = rig.active;
    TYPEDVALUE value{TYPE_INTEGER, 1500000};
    // Slot 4, showData(unused, value), then slot 3, drawPart(state).
    call(active, 4, Args() << 0 << &value, shift);
    char shown[SHOWN_TEXT_SIZE];
    EXPECT_STREQ(rig.part.readout.text(shown), "01.500000") << shift;
    rig.part.glyphs.clear();
    call(active, 3, Args() << 0, shift);
    EXPECT_EQ(rig.part.glyphs.size(), 2u * DIGITS) << shift;
    EXPECT_STREQ(rig.part.readout.text(shown), "01.500000") << shift;
    // The message handler's slot 0: the mode button's command moves
    // TIME (secs) on to TIME (hms) and restarts the reading at now (0), so
    // 0.5 s reads 500 ms.
    IMSGHLR* handler = rig.part.handler();
    ASSERT_NE(handler, nullptr);
    HWND panel = rig.part.window();
    call(handler, 0, Args() << panel << static_cast<UINT>(WM_COMMAND)
                            << static_cast<WPARAM>(ControlId::MODE_BUTTON) << static_cast<LPARAM>(0),
         shift);
    value = TYPEDVALUE{-1, -1};
    call(rig.model, 4, Args() << 0.5 << &value, shift);
    EXPECT_EQ(value.intValue, 500) << shift;
    // Slot 5, userAction(a, b, c, flags): shows the panel, gives bit 31.
    EXPECT_EQ(call(active, 5, Args() << 0 << 0 << 0 << static_cast<int>(0x80000001u), shift),
              static_cast<int>(0x80000000u))
        << shift;
    EXPECT_TRUE(IsWindowVisible(panel)) << shift;
    ShowWindow(panel, SW_HIDE);
  }
}

// The exports, cdecl: made and destroyed at every alignment.
TEST(StackAlignment, Exports) {
  for (int shift : SHIFTS) {
    const void* create = reinterpret_cast<const void*>(modelDll().createdsimmodel);
    const void* destroy = reinterpret_cast<const void*>(modelDll().deletedsimmodel);
    int made = callShifted(create, nullptr, (Args() << static_cast<const char*>("CTIMER") << static_cast<void*>(nullptr)).bytes,
                           8, shift);
    ASSERT_NE(made, 0) << shift;
    void* model = reinterpret_cast<void*>(made);
    callShifted(destroy, nullptr, (Args() << model).bytes, 4, shift);
  }
}
