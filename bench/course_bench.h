// Benchmarks over the whole course, registered once the application exists (the timers of
// each page are found by opening it).
#pragma once

void registerCourseBenchmarks();
