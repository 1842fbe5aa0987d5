#pragma once

#include "avionics/GTX330Strategy.h"

namespace ZYR {

class BitmapFont;

// A function page of the code screen's right half. FUNC asks for the following page
// (1 to 6, then 1 again), which the code screen shows at its next update.
class GTX330PageStrategy : public GTX330Strategy
{
public:
    GTX330PageStrategy(ISimAdapter& adapter, const BitmapFont& font, int number);
    ~GTX330PageStrategy() override;

    void on_func_press() override;
    int get_next_mode() const override;
    void deactivate() override;

    static const int PAGES = 6;

protected:
    const BitmapFont& get_font() const;
    // Without a next request pending.
    void clear_next_request();
    // At the font's default scale and alpha 1.
    void write(const char* text, int x, int y) const;
    void write(const char* text, int x, int y, float scale) const;

private:
    const BitmapFont& mFont;
    int mNumber;
    bool mNextRequested = false;
};

} // namespace ZYR
