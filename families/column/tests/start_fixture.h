#pragma once

// The main window just started: the project-data dialog the start-up opens
// is left open.

namespace columns::testing {

template <class WindowTest>
class StartUnderProjectDialog : public WindowTest {
protected:
    void SetUp() override
    {
        this->closeProjectDialogAtStart = false;
        WindowTest::SetUp();
    }
};

} // namespace columns::testing
