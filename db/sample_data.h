#pragma once
#include <span>

// The sample question bank, glossary and chapter review that a new
// installation starts with. All of it is this program's own material.
namespace db::sample {

struct Question {
    const char* question;
    const char* a;
    const char* b;
    const char* c;
    const char* d;
    const char* answer; // "A" to "D"
    const char* level;  // "1" or "2"
    const char* memo;
    const char* teach;
};

struct Chapter {
    const char* name;
    std::span<const Question> questions;
};

struct Term {
    const char* term;
    const char* definition;
    const char* chapter;
};

// General-knowledge chapters.
std::span<const Chapter> GeneralChapters();
// The emergency-care chapters that the registry exam window reads.
std::span<const Chapter> RegistryChapters();
std::span<const Term> Glossary();

extern const char* const kReviewTitle;
extern const char* const kReviewText;

} // namespace db::sample
