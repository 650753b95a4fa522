#pragma once

// The chapter review window's note under its list.
// clang-format off
inline constexpr const char kChapterReviewNote[] =
    "This is a new feature we may be adding to our software.  It's called Chapter Review.  It basically reviews "
    "all the material in which we formulated questions from, in a narrative form. You can read it to yourself, or "
    "the computer can read it out loud to you.\r\r"
    "We have three chapters completed. Tell us whether you find it useful: if enough of you do, we will write a "
    "review for every chapter of the next edition.\r\r"
    "Thank you for studying with us,\rThe Brindleway team";
// clang-format on
