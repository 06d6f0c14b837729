#pragma once
// Month, week-day and week-of-month lists of the summer-time window.
#include "kvsnmp/KvOptionList.h"
#include "mibdefs/ModuleOptionLists.h"

void InitSummerTimeOptionLists();
void FreeSummerTimeOptionLists();
extern const KvOptionListSlot SummerTimeOptionLists[];

extern KvOptionList MonthOptions;
extern KvOptionList WeekDayOptions;
extern KvOptionList WeekOfMonthOptions;
