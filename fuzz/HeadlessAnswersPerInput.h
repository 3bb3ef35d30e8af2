#pragma once
// The modal questions one input raises take their headless answers, and what the scripted
// answers recorded of them (the transcript tests read) goes when the input ends, so the
// record does not grow with every input of a run.
#include "platform/testing/ScriptedAnswers.h"

struct HeadlessAnswersPerInput {
    HeadlessAnswersPerInput() { AllowHeadlessAnswers(true); }
    ~HeadlessAnswersPerInput() { ClearModalScripts(); }
    HeadlessAnswersPerInput(const HeadlessAnswersPerInput&) = delete;
    HeadlessAnswersPerInput& operator=(const HeadlessAnswersPerInput&) = delete;
};
