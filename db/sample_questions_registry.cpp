// Emergency-care chapters of the sample question bank, the ones the
// registry exam window offers.
// Columns: question, A, B, C, D, answer, level, note (Memo), teach text.
#include "db/sample_data.h"

namespace db::sample {

namespace {

// Each row is a brace initializer of nine string literals, in the column order given at the top of
// the file. For example, the first row gives "A" as its answer, which selects its first choice,
// "Head-tilt, chin-lift", at level "1", and it leaves the note and the teach text empty. In these
// eight rows the answer is always one capital letter from A to D and the level is "1" or "2". Only
// the fourth row fills the note and only the seventh fills the teach text, which is split over
// three adjacent literals that the compiler joins into one string.
const Question kAirway[] = {
    {"Which manoeuvre opens the airway of an unresponsive patient with no suspected spinal injury?",
     "Head-tilt, chin-lift", "Jaw thrust with head tilt", "Turning the head to the side", "Lifting the shoulders", "A",
     "1", "", ""},
    {"Which manoeuvre opens the airway when a spinal injury is suspected?", "Head-tilt, chin-lift",
     "Placing a pillow under the head", "Jaw thrust without head tilt", "Sitting the patient up", "C", "2", "", ""},
    {"What is a normal resting breathing rate for an adult?", "6 to 10 breaths a minute", "12 to 20 breaths a minute",
     "25 to 35 breaths a minute", "40 to 60 breaths a minute", "B", "1", "", ""},
    {"Snoring sounds from an unresponsive patient most often mean:", "The tongue is partly blocking the airway",
     "The patient is sleeping soundly", "Fluid in the lungs", "A narrowing of the lower airways", "A", "2",
     "Reposition the airway first; snoring usually stops when the tongue is lifted clear.", ""},
    {"An oral airway of the right size reaches from the corner of the mouth to:", "The tip of the nose", "The chin",
     "The collarbone", "The earlobe or the angle of the jaw", "D", "2", "", ""},
    {"At what oxygen flow is a non-rebreather mask normally run?", "1 to 2 litres a minute", "2 to 6 litres a minute",
     "10 to 15 litres a minute", "25 to 30 litres a minute", "C", "1", "", ""},
    {"Which of these are signs of inadequate breathing?", "Use of the neck and shoulder muscles to breathe",
     "Bluish skin and lips", "Confusion or drowsiness", "All of the above", "D", "1", "",
     "Look, listen and feel. A patient who works hard to breathe, sits bolt upright, speaks only a few words at a "
     "time, "
     "turns pale or blue, or grows confused is not moving enough air and needs help with breathing now."},
    {"For how long at most should one suction attempt last in an adult?", "5 seconds", "15 seconds", "30 seconds",
     "60 seconds", "B", "2", "", ""},
};

// Eight rows in the same nine-column layout. Only the fifth row, on angina, carries a note, and no
// row here has teach text. As an example, the third row's "A" selects its first choice, "30 to 2".
// The letter refers to a position among the four choices, so reordering a row's choices means
// changing its letter as well.
const Question kCardiology[] = {
    {"At what rate should chest compressions be given to an adult?", "60 to 80 a minute", "100 to 120 a minute",
     "130 to 150 a minute", "As fast as possible", "B", "1", "", ""},
    {"How deep should chest compressions be for an adult?", "About 1 inch (2.5 cm)", "About 1.5 inches (4 cm)",
     "At least 2 inches (5 cm)", "At least 3 inches (8 cm)", "C", "1", "", ""},
    {"What is the ratio of compressions to breaths for one rescuer giving adult CPR?", "30 to 2", "15 to 1", "5 to 1",
     "15 to 2", "A", "1", "", ""},
    {"Where are the pads of an automated external defibrillator placed on an adult?",
     "Both on the left side of the chest", "On the chest and on the back of the neck", "Both over the breastbone",
     "Below the right collarbone and on the left side below the armpit", "D", "2", "", ""},
    {"Chest pain caused by too little blood reaching the heart muscle, easing with rest, is:", "Pericarditis",
     "Angina pectoris", "Heartburn", "Pleurisy", "B", "2",
     "Pain that does not ease with rest or medication must be treated as a possible heart attack.", ""},
    {"Which heart rhythm can an automated external defibrillator shock?", "Ventricular fibrillation", "A normal rhythm",
     "Asystole (flat line)", "A slow but regular rhythm", "A", "2", "", ""},
    {"Before helping a patient take nitroglycerin, you should check:", "The blood pressure",
     "Whether they took erectile-dysfunction medicine recently", "That the medicine is prescribed to them",
     "All of the above", "D", "2", "", ""},
    {"Why must the chest be allowed to recoil fully between compressions?", "It rests the rescuer's arms",
     "It keeps the ribs from breaking", "It lets the heart fill with blood again",
     "It lets the patient breathe on their own", "C", "1", "", ""},
};

// Eight rows. The third, on signs of shock, answers "D", the "All of the above" choice, and
// carries teach text with an empty note. The eighth, on an amputated part, carries a note with
// empty teach text. The rule-of-nines row answers "A", its "9 percent" choice, at level "2".
const Question kTrauma[] = {
    {"What is the first step to control severe external bleeding?", "Firm direct pressure on the wound",
     "Raising the legs", "Applying ice", "Giving the patient water", "A", "1", "", ""},
    {"Where is a tourniquet placed on a bleeding limb?", "Directly over the wound",
     "A few inches above the wound, not over a joint", "Below the wound", "Over the nearest joint", "B", "2", "", ""},
    {"Which of these are signs of shock?", "A fast, weak pulse", "Pale, cool, clammy skin", "Restlessness or anxiety",
     "All of the above", "D", "1", "",
     "Shock means the tissues are not getting enough blood. Early on the body compensates: the pulse quickens, the "
     "skin turns pale and sweaty and the patient grows restless. A falling blood pressure is a late sign."},
    {"How is an open chest wound that sucks in air treated?", "Packed tightly with gauze", "Left uncovered",
     "Covered with an occlusive dressing", "Washed with water", "C", "2", "", ""},
    {"What do you do with an object impaled in a patient's thigh?", "Pull it out at once",
     "Stabilise it in place with bulky dressings", "Push it in further to stop bleeding", "Cut it flush with the skin",
     "B", "1", "", ""},
    {"Under the rule of nines, what share of an adult's body surface is one whole arm?", "9 percent", "18 percent",
     "1 percent", "4.5 percent", "A", "2", "", ""},
    {"An open fracture is a broken bone:", "That has healed crookedly", "Without any visible wound",
     "With a wound in the skin over it", "In a joint", "C", "1", "", ""},
    {"How is an amputated part cared for?", "Placed directly on ice", "Soaked in water", "Left at the scene",
     "Wrapped in a sterile dressing, sealed in a bag and kept cool", "D", "2",
     "Never let the part touch ice directly; freezing damages the tissue.", ""},
};

// Eight rows with levels "1" and "2" only. Just the fifth row, on a cord that comes out ahead of
// the baby, has a note, and no row has teach text. That row's answer "D" selects its last choice.
const Question kMedical[] = {
    {"A diabetic patient with low blood sugar is awake and can swallow. What helps?", "Insulin", "Oral glucose",
     "Nothing by mouth", "A large meal of protein", "B", "1", "", ""},
    {"Which medicine treats a severe allergic reaction (anaphylaxis)?", "Epinephrine", "Aspirin", "Nitroglycerin",
     "Oral glucose", "A", "1", "", ""},
    {"During a seizure you should:", "Hold the patient still", "Put something between the teeth",
     "Protect the patient from injury without restraining them", "Give water", "C", "1", "", ""},
    {"During childbirth, crowning means:", "The baby's head is visible at the vaginal opening",
     "The placenta has been delivered", "Contractions have stopped", "The waters have broken", "A", "2", "", ""},
    {"The umbilical cord comes out ahead of the baby. You should:", "Push the cord back inside",
     "Pull gently on the cord", "Ask the mother to walk", "Raise the mother's hips and keep pressure off the cord", "D",
     "2", "This is an emergency: arrange rapid transport.", ""},
    {"Which finding points to heat stroke rather than heat exhaustion?", "Heavy sweating with a normal mind",
     "Hot skin with confusion", "Thirst", "Muscle cramps", "B", "2", "", ""},
    {"For a patient with signs of a stroke, what time must be noted?", "The time you arrived",
     "The time of the last meal", "The time the patient was last seen well", "The time of the call", "C", "2", "", ""},
    {"Right after birth, a newborn should be:", "Dried", "Kept warm", "Gently stimulated to breathe",
     "All of the above", "D", "1", "", ""},
};

// Eight rows. Only the seventh, on the patient care report, has teach text, made of two joined
// literals, and no row has a note. Its answer "D" picks "All of the above", as does every row in
// this file whose fourth choice has that wording.
const Question kOperations[] = {
    {"What is the first priority on arriving at any call?", "Scene safety", "Patient assessment", "Paperwork",
     "Parking close to the patient", "A", "1", "", ""},
    {"How do you approach a scene with a possible hazardous-materials spill?", "Downhill and downwind",
     "Uphill and upwind", "From any direction, quickly", "Through the spill to reach patients", "B", "2", "", ""},
    {"In simple triage, patients who can walk on their own are first sorted as:", "Immediate", "Deceased",
     "Minor (green)", "Delayed (yellow)", "C", "2", "", ""},
    {"Standard precautions mean treating all blood and body fluids as:", "Possibly infectious", "Harmless",
     "Needing a laboratory test first", "A concern only for doctors", "A", "1", "", ""},
    {"A competent adult refuses care. You should:", "Leave without a word", "Treat them anyway",
     "Wait until they lose consciousness", "Explain the risks and document the refusal", "D", "2", "", ""},
    {"In an incident command system:", "Everyone gives orders", "One command structure directs the response",
     "Each crew works alone", "The first patient decides", "B", "2", "", ""},
    {"A patient care report should be:", "Objective", "Accurate", "Complete", "All of the above", "D", "1", "",
     "Write what you saw, heard and did, in plain words, with times. Opinions and guesses do not belong in the "
     "report; a later reader must be able to follow the care step by step."},
    {"When lifting a patient you should:", "Bend at the waist", "Twist while lifting",
     "Keep the load close and lift with your legs", "Lift with straight legs", "C", "1", "", ""},
};

// Ten rows of its own: the chapter named for all categories does not gather the rows of the five
// arrays above. Only the eighth row has a note. That row's question uses escaped double quotes, so
// the stored text itself contains the quote marks.
const Question kAllCategories[] = {
    {"Where is the pulse checked in an unresponsive adult?", "The carotid artery in the neck",
     "The radial artery at the wrist", "The top of the foot", "The temple", "A", "1", "", ""},
    {"What is a normal resting pulse for an adult?", "40 to 50 a minute", "60 to 100 a minute", "110 to 140 a minute",
     "150 to 180 a minute", "B", "1", "", ""},
    {"An adult has a pulse but is not breathing. How often do you ventilate with a bag-valve mask?",
     "Once every 2 seconds", "Once every 15 seconds", "Once every 6 seconds", "Once a minute", "C", "2", "", ""},
    {"A splint for a broken bone should hold still:", "The joints above and below the break", "Only the break itself",
     "The whole body", "Only the joint below the break", "A", "2", "", ""},
    {"Pale, cool skin and a rapid pulse after heavy bleeding suggest:", "A stroke", "Shock", "Fever", "An allergy", "B",
     "2", "", ""},
    {"Which of these can be signs of low blood sugar?", "Confusion", "Sweating", "Shakiness", "All of the above", "D",
     "1", "", ""},
    {"Which compression technique suits two rescuers giving CPR to an infant?", "One hand on the breastbone",
     "Two hands locked together", "Two thumbs with the hands encircling the chest", "The heel of the hand on the belly",
     "C", "2", "", ""},
    {"The \"golden hour\" refers to:", "The first hour after a serious injury, when surgery helps most",
     "The shift change of a crew", "The hour before sunset", "The time allowed to write a report", "A", "2",
     "The sooner a badly injured patient reaches surgical care, the better the chance of survival.", ""},
    {"On the radio, crews should:", "Use slang to save time", "Speak clearly in plain language",
     "Give the patient's full address and name", "Talk over other units", "B", "1", "", ""},
    {"What does a pulse oximeter measure?", "Blood pressure", "Blood sugar", "Breathing rate",
     "How much of the blood's haemoglobin carries oxygen", "D", "1", "", ""},
};

// Six chapters, each pairing a name with the array holding its questions, in the order
// RegistryChapters hands them out. Every name starts with the same "NR - " prefix. Adding a
// chapter means defining its array above and adding one line here.
const Chapter kChapters[] = {
    {"NR - Airway, Respiration, And Ventilation", kAirway},
    {"NR - Cardiology And Resuscitation", kCardiology},
    {"NR - Trauma", kTrauma},
    {"NR - Medical And OB-Gyn", kMedical},
    {"NR - EMS Operations", kOperations},
    {"NR - All Categories", kAllCategories},
};

} // namespace

// This is the only way code outside this file reaches these rows. The arrays sit in an unnamed
// namespace with static storage, so the returned span stays valid for the whole run.
std::span<const Chapter> RegistryChapters()
{
    // The six-element array converts to the span implicitly, with its length taken from the array,
    // so adding a chapter line changes the span's size with no edit here.
    return kChapters;
}

} // namespace db::sample
