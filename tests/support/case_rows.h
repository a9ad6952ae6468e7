// Rows of test tables built from named steps, so that a row reads as a case:
// each step returns a copy of the case with one field set.
#ifndef SHARDFALL_TESTS_CASE_ROWS_H
#define SHARDFALL_TESTS_CASE_ROWS_H

#include <utility>

template <typename Case, typename Field, typename Value>
Case WithField(Case c, Field Case::*field, Value value) {
    c.*field = std::move(value);
    return c;
}

#endif
