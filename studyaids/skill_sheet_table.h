#pragma once

// The sixteen skill sheets: each title with its picture in the folder
// "Pictures" beside the program, in list order. The build draws the
// pictures (tools/artwork).
namespace skill_sheets {

struct Sheet {
    const char* title;
    const char* file;
};

// clang-format off
inline constexpr Sheet kSheets[] = {
    {"Patient Assessment/Management - Medical", "Med.jpg"},
    {"Patient Assessment/Management - Trauma", "Tra.jpg"},
    {"Cardiac Arrest Management/AED", "Card.jpg"},
    {"Bag Valve Mask - Apneac Patient", "Bag.jpg"},
    {"Spinal Immobilzation - Supine Patient", "Board.jpg"},
    {"Spinal Immobilzation - Seated Patient", "KED.jpg"},
    {"Immobilization Skills - Long Bone Injury", "LongBone.jpg"},
    {"Immobilization Skills - Joint Injury", "JointInjury.jpg"},
    {"Immobilization Skills - Traction Splints", "Traction.jpg"},
    {"Bleeding Control / Shock Management", "Bleeding.jpg"},
    {"Airway, Oxygen, And Ventilation Skills Upper Airway Adjucts And Suction", "Airway.jpg"},
    {"Mouth To Mask With Supplemental Oxygen", "Mouth.jpg"},
    {"Oxygen Administration", "O2.jpg"},
    {"Ventilation Management - Endotracheal", "Edo.jpg"},
    {"Ventilation Management - Dual Lumen Insertion", "Dual.jpg"},
    {"Ventilation Management - Esophageal Obturator Airway Insertion", "Eso.jpg"},
};
// clang-format on

inline constexpr int kSheetCount = static_cast<int>(sizeof(kSheets) / sizeof(kSheets[0]));

} // namespace skill_sheets
