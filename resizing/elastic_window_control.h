#pragma once
#include <cstdint>

// The design state of one control as the elastic window recorded it. For a
// line, Left/Top hold its start point (X1, Y1), Width/Height its end point
// (X2, Y2). A placeholder (NotARec) stands for a control without a rectangle,
// so that record i always belongs to control i.
class ElasticWindowControl {
public:
    // The type size a design size of 0 (the system size) is scaled from.
    static constexpr std::int32_t kDefaultTextSize = 13;

    std::int32_t ControlType() const { return mControlType; }
    void SetControlType(std::int32_t v) { mControlType = v; }
    std::int32_t Height() const { return mHeight; }
    void SetHeight(std::int32_t v) { mHeight = v; }
    std::int32_t Left() const { return mLeft; }
    void SetLeft(std::int32_t v) { mLeft = v; }
    bool NotARec() const { return mNotARec; }
    void SetNotARec(bool v) { mNotARec = v; }
    std::int32_t TextSize() const { return mTextSize; }
    void SetTextSize(std::int32_t v) { mTextSize = v == 0 ? kDefaultTextSize : v; }
    std::int32_t Top() const { return mTop; }
    void SetTop(std::int32_t v) { mTop = v; }
    bool Visible() const { return mVisible; }
    void SetVisible(bool v) { mVisible = v; }
    std::int32_t Width() const { return mWidth; }
    void SetWidth(std::int32_t v) { mWidth = v; }

private:
    std::int32_t mControlType = 0;
    std::int32_t mHeight = 0;
    std::int32_t mLeft = 0;
    bool mNotARec = false;
    std::int32_t mTextSize = 0;
    std::int32_t mTop = 0;
    bool mVisible = false;
    std::int32_t mWidth = 0;
};
