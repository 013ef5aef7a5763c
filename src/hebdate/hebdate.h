#pragma once

// The calendar engine: what callers outside it include. Dates and month
// arithmetic, the time a Hebrew day, month or year covers in a zone, the city
// table, holidays and the omer, the weekly portions, the times of the day,
// the date-jump parser, and the records behind the day, week, month and year
// views.

#include "hebdate/cities/cities.h"
#include "hebdate/cities/places.h"
#include "hebdate/dates.h"
#include "hebdate/day_windows.h"
#include "hebdate/holidays/holidays.h"
#include "hebdate/holidays/omer.h"
#include "hebdate/parsing/jump.h"
#include "hebdate/portions/parsha.h"
#include "hebdate/views/day_info.h"
#include "hebdate/views/month_grid.h"
#include "hebdate/views/year_summary.h"
#include "hebdate/zmanim/zmanim.h"
