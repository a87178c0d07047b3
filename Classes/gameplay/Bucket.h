#pragma once
// A percentage range of the outcome buckets: Min <= x < Max.
struct Bucket {
    int Min = 0;
    int Max = 0;
};
