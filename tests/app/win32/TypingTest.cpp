// What typing from another process puts into the real program's edit fields: the same table as
// the in-process window tests.
#include "tests/app/win32/ProgramWindow.h"

#include "platform/win32/sys/NativeWindow.h"
#include "platform/win32/sys/testing/NativeInput.h"
#include "tests/app/InputLimitTexts.h"

namespace {

using TypingTest = ProgramWindowTest;

TEST_F(TypingTest, FieldsKeepToTheirLimitsAndCharacters) {
    for (const TypingCase& row : FieldTypingCases()) {
        SCOPED_TRACE(row.name);
        SetNativeText(Control(row.id), "");
        TypeText(Control(row.id), row.typed);
        EXPECT_EQ(FieldText(row.id), row.kept);
    }
}

} // namespace
