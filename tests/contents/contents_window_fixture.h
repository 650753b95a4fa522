#pragma once
// A fresh hub per test, built with nothing real behind it: a sandbox without
// a question database, so the hub's opening stops at its first step and the
// controls stay as the layout made them.
#include "contents/frm_contents.h"
#include "framework/dispatch.h"
#include "framework/menu.h"
#include "framework/windows.h"
#include "tests/support/sandbox_test.h"

using ContentsWindowTest = test_support::SandboxTest;
