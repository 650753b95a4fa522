#pragma once

// What the registry exam window says about its test, in five paragraphs
// (read aloud by its Read button).
// clang-format off
inline constexpr const char kRegistryAboutText[] =
    "Many candidates for National Registry certification worry about its written exam. It is harder than the "
    "exams of their classes and is built largely on scenario questions, and many believe that studying scenario "
    "questions alone will raise their results.\r\r"
    "Our aim is to make you a good EMT, not a clever exam taker. The question bank covers the whole textbook: "
    "whoever masters the text and tests that knowledge here can handle any scenario-based registry exam.\r\r"
    "To ease the worry, this edition includes almost 150 scenario-based questions and, as a bonus, a 100-question "
    "registry-style test that gives each category the same weight as the registry test does. Take it category by "
    "category, with a high score recorded for each, or as one test over all categories.\r\r"
    "A word of caution: this is not the registry test. The real test will be completely different. This one is "
    "only an exercise in scenario questions, so do not neglect the rest of the question bank for it.\r\r"
    "The program helps you study: it keeps track of the questions you answer wrongly, so that you can work on your "
    "weak points. The user guide and instruction videos are on our web site, where you will also find our course "
    "for the practical exam.";
// clang-format on
