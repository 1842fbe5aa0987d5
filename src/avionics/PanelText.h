#pragma once

namespace ZYR {

// One readout of a panel, formatted from one or two numbers (printf style): a panel that
// shows the same numbers as last frame gets the same text back without formatting it again,
// and no readout allocates.
class PanelText
{
public:
    static constexpr int SIZE = 32;

    const char* of(const char* format, double value);
    const char* of(const char* format, double first, double second);
    const char* of(const char* format, int value);

private:
    // True, and the new key kept, when the text must be formatted again.
    bool changed(const char* format, int kind, double first, double second);

    const char* mFormat = nullptr;
    int mKind = 0;
    double mFirst = 0.0;
    double mSecond = 0.0;
    char mText[SIZE] = "";
};

} // namespace ZYR
