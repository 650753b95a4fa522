#pragma once

// The skill-sheet window's note beside the sheet: the maker's course for the
// practical examination.
// clang-format off
inline constexpr const char kSkillSheetAdvert[] =
    "Practise the skills before the practical exam with our video course on disc: every station of the skills "
    "examination, performed step by step by experienced instructors, with the points the examiners look for.\r\r"
    "Order it by telephone on 1-800-555-0147 and save 20 percent: give the code word STATION when you call.";
// clang-format on
