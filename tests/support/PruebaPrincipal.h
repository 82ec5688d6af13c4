#pragma once

#include <QtTest>

#include "platform/Application.h"

// QTEST_MAIN with the program's own application object, so that a test sees
// the top-level guard of window events as the program has it.
#define MAREL_TEST_MAIN(TestObject)              \
    int main(int argc, char* argv[]) {           \
        vb::Application app(argc, argv);         \
        app.setAttribute(Qt::AA_Use96Dpi, true); \
        TestObject tc;                           \
        QTEST_SET_MAIN_SOURCE_PATH               \
        return QTest::qExec(&tc, argc, argv);    \
    }
