#pragma once
// Shewhart control-chart factors for a subgroup size n: the standard table for n up to 25,
// closed-form approximations above. A size below 0 answers the undefined value; d2 and d3
// also answer it for n <= 1, where a range has no meaning.
double Get_Stat_Tab_A2(long n);
double Get_Stat_Tab_A3(long n);
double Get_Stat_Tab_c4(long n);
double Get_Stat_Tab_c5(long n);
double Get_Stat_Tab_B3(long n);
double Get_Stat_Tab_B4(long n);
double Get_Stat_Tab_d2(long n);
double Get_Stat_Tab_d3(long n);
double Get_Stat_Tab_D22(long n);   // the factor D2
double Get_Stat_Tab_D3(long n);
double Get_Stat_Tab_D4(long n);
double Get_Stat_Tab_E2(long n);
