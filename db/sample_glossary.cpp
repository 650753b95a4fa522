// The sample glossary (table Terms) and the chapter review of the first
// Recall row.
#include "db/sample_data.h"

namespace db::sample {

namespace {

// Each entry is a term, a plain definition and the name of its chapter. The array's size comes
// from its initializer, so an entry is added or removed here alone and Glossary picks up the new
// length. SampleBank appends the terms in this order. A chapter's entries are mostly, but not
// always, side by side: Alveoli sits among the airway terms while Tendon and Cerebellum, also The
// Human Body, come much later. So nothing may assume a chapter's terms are contiguous. The texts
// go through QString::fromUtf8, so any non-ASCII text must be UTF-8.
const Term kGlossary[] = {
    {"Apnea", "A pause or stop in breathing.", "NR - Airway, Respiration, And Ventilation"},
    {"Cyanosis", "A bluish colour of the skin and lips caused by too little oxygen in the blood.",
     "NR - Airway, Respiration, And Ventilation"},
    {"Hypoxia", "Too little oxygen reaching the body's tissues.", "NR - Airway, Respiration, And Ventilation"},
    {"Alveoli", "The tiny air sacs of the lungs where oxygen and carbon dioxide are exchanged.", "The Human Body"},
    {"Bradycardia", "A heart rate slower than normal, in adults below 60 beats a minute.",
     "NR - Cardiology And Resuscitation"},
    {"Tachycardia", "A heart rate faster than normal, in adults above 100 beats a minute.",
     "NR - Cardiology And Resuscitation"},
    {"Defibrillation", "An electric shock given to the heart to stop a chaotic rhythm so a normal one can return.",
     "NR - Cardiology And Resuscitation"},
    {"Angina pectoris", "Chest pain caused by too little blood reaching the heart muscle.",
     "NR - Cardiology And Resuscitation"},
    {"Occlusive dressing", "A dressing that seals a wound against air and water.", "NR - Trauma"},
    {"Tourniquet", "A tight band placed around a limb to stop bleeding that pressure cannot control.", "NR - Trauma"},
    {"Shock", "A state in which the body's tissues do not receive enough blood.", "NR - Trauma"},
    {"Triage", "Sorting patients by how urgently they need care.", "NR - EMS Operations"},
    {"Anaphylaxis", "A severe, whole-body allergic reaction that can block the airway and drop the blood pressure.",
     "NR - Medical And OB-Gyn"},
    {"Hypoglycemia", "A blood sugar level lower than the body needs.", "NR - Medical And OB-Gyn"},
    {"Crowning", "The moment in childbirth when the baby's head appears at the vaginal opening.",
     "NR - Medical And OB-Gyn"},
    {"Hypothermia", "A body temperature that has fallen below the normal range.", "First Aid Basics"},
    {"Recovery position", "A stable position on the side that keeps an unresponsive, breathing person's airway clear.",
     "First Aid Basics"},
    {"Sprain", "An injury to a ligament, the band that joins bone to bone at a joint.", "First Aid Basics"},
    {"Epicenter", "The point on the surface directly above the start of an earthquake.", "Earth Science"},
    {"Igneous rock", "Rock formed when molten magma or lava cools and hardens.", "Earth Science"},
    {"Weathering", "The breaking down of rock in place by weather, water, ice and living things.", "Earth Science"},
    {"Troposphere", "The lowest layer of the atmosphere, where weather happens.", "Earth Science"},
    {"Subduction", "The sinking of one tectonic plate beneath another.", "Earth Science"},
    {"Latitude", "The distance of a place north or south of the equator, in degrees.", "World Geography"},
    {"Longitude", "The distance of a place east or west of the prime meridian, in degrees.", "World Geography"},
    {"Isthmus", "A narrow strip of land joining two larger land areas.", "World Geography"},
    {"Archipelago", "A group of islands.", "World Geography"},
    {"Fjord", "A long, narrow sea inlet between steep cliffs, carved by a glacier.", "World Geography"},
    {"Algorithm", "A precise, step-by-step procedure for solving a problem.", "Computing Fundamentals"},
    {"Compiler", "A program that translates source code into machine code before it runs.", "Computing Fundamentals"},
    {"Byte", "A group of eight bits, the usual unit of computer storage.", "Computing Fundamentals"},
    {"Phishing", "Fake messages that try to trick people into giving away passwords or personal details.",
     "Computing Fundamentals"},
    {"Queue", "A data structure that serves items in the order they arrived: first in, first out.",
     "Computing Fundamentals"},
    {"Octave", "The interval between one note and the next note of the same name, twelve semitones higher.",
     "Music Theory"},
    {"Semitone", "The smallest step between notes in Western music, as between neighbouring keys on a piano.",
     "Music Theory"},
    {"Tempo", "The speed at which a piece of music is played.", "Music Theory"},
    {"Key signature", "The sharps or flats at the start of each staff that set the key of the music.", "Music Theory"},
    {"Tendon", "A tough cord of tissue that joins a muscle to a bone.", "The Human Body"},
    {"Cerebellum", "The part of the brain that coordinates movement and balance.", "The Human Body"},
    {"Catalyst", "A substance that speeds up a chemical reaction without being used up.", "Chemistry Basics"},
    {"Isotope", "A form of an element with a different number of neutrons in its nucleus.", "Chemistry Basics"},
    {"Sublimation", "The change of a solid straight into a gas.", "Chemistry Basics"},
    {"pH", "A scale from 0 to 14 that shows how acidic or alkaline a solution is; 7 is neutral.", "Chemistry Basics"},
    {"Kinetic energy", "The energy an object has because it is moving.", "Physics In Everyday Life"},
    {"Conduction", "The passing of heat through a material from particle to particle.", "Physics In Everyday Life"},
    {"Density", "The mass of a substance divided by its volume.", "Physics In Everyday Life"},
    {"Refraction", "The bending of light as it passes from one material into another.", "Physics In Everyday Life"},
    {"Newton", "The unit of force: the force that speeds up one kilogram by one metre per second every second.",
     "Physics In Everyday Life"},
};

} // namespace

// Hands out the whole table as a read-only view. The array has static storage, so the span and the
// strings it points to stay valid for the whole run of the program and may be kept.
std::span<const Term> Glossary()
{
    // The span's length is deduced from the array's type, that is, the number of entries written
    // above.
    return kGlossary;
}

// The chapter the review text covers, spelled exactly as the chapter field of the Earth Science
// glossary entries.
const char* const kReviewTitle = "Earth Science";

// Adjacent string literals join into one at compile time. Each paragraph's last piece ends in
// \n\n, so the text holds three paragraphs split by blank lines. Apart from those breaks, each
// piece carries its own trailing space, so a piece that loses it runs two words together. The text
// uses subduction, igneous rock, weathering and troposphere, each of which has an Earth Science
// entry in the glossary above.
const char* const kReviewText =
    "The Earth is built in layers. A thin, rocky crust floats on the hot, slowly flowing mantle, and at the centre "
    "lies a core of iron and nickel, liquid outside and solid inside. The crust is broken into tectonic plates that "
    "drift a few centimetres a year. Where they pull apart, new crust forms; where one sinks beneath another, in a "
    "subduction zone, mountains rise and volcanoes and earthquakes follow.\n\n"
    "Rocks tell the story of how they formed. Igneous rock cools from magma or lava. Sedimentary rock builds up in "
    "layers of sand, mud and shells, and it is where most fossils are found. Metamorphic rock, such as marble, is "
    "older rock changed by heat and pressure. Weathering breaks rock down where it lies; erosion carries the pieces "
    "away.\n\n"
    "Around it all is the atmosphere, mostly nitrogen and oxygen. Weather happens in its lowest layer, the "
    "troposphere, and the ozone higher up screens out much of the Sun's ultraviolet light. Sunlight also drives the "
    "water cycle: water evaporates, condenses into clouds and falls again as rain or snow.";

} // namespace db::sample
