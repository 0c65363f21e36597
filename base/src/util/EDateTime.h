#pragma once

#include "util/EString.h"

// A moment in the local calendar.
struct EDateTime
{
    int64_t time = 0; // seconds since 1970-01-01 00:00 UTC; -1 marks an invalid record
    int16_t year = 0;
    int16_t month = 0; // 0 to 11
    int16_t day = 0;   // 1 to 31
    int16_t hour = 0;
    int16_t minute = 0;
    int16_t second = 0;
    int16_t weekday = 0; // 0 is Sunday
    int16_t week = 0;    // counted from 1970; a week starts on Sunday
};

// A time of 0 means now; a negative one gives an invalid record.
void ELocalDate(EDateTime& out, int64_t time = 0);
// "2026-01-09"; empty for an invalid record.
[[nodiscard]] CEString EFormatDate(const EDateTime& date);
[[nodiscard]] CEString EToday();
