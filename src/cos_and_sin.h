// The cosine and sine of one angle, as one value: what cos and sin computed together return.
#ifndef QUORVANE_COS_AND_SIN_H
#define QUORVANE_COS_AND_SIN_H

namespace quorvane {

struct cos_and_sin {
    double cos, sin;
};

}  // namespace quorvane

#endif
