// The constants of the library's own cos and sin, written by
// tests/generators/generate_trig_constants.cpp from MPFR; the build checks that they are what
// it writes. Do not edit by hand.
#ifndef QUORVANE_PORTABLE_TRIG_CONSTANTS_H
#define QUORVANE_PORTABLE_TRIG_CONSTANTS_H

#include <stdint.h>

namespace quorvane {
namespace trig {

// 2/pi rounded to a double, for the quotient of the reduction.
constexpr double two_over_pi = 0x1.45f306dc9c883p-1;

// pi/2 in pieces: the first three of 33 significant bits each, so that k times each is exact
// for k below 2^20, and the rest to 53 bits; together pi/2 to about 2^-153.
constexpr double half_pi_1 = 0x1.921fb544p+0;
constexpr double half_pi_2 = 0x1.0b4611a6p-34;
constexpr double half_pi_3 = 0x1.3198a2ep-69;
constexpr double half_pi_4 = 0x1.b839a252049c1p-104;
// pi/2 less its first piece, rounded: for the short reduction of the smallest arguments.
constexpr double half_pi_2_and_rest = 0x1.0b4611a626331p-34;

// pi/2 as a pair of doubles, for the reduction of huge arguments.
constexpr double half_pi_hi = 0x1.921fb54442d18p+0, half_pi_lo = 0x1.1a62633145c07p-54;

// The first 1280 fraction bits of 2/pi, 32 to a word, most significant first: word i holds the
// bits of weights 2^-(32i + 1) down to 2^-(32i + 32).
constexpr uint32_t two_over_pi_bits[40] = {
    0xA2F9836E, 0x4E441529, 0xFC2757D1, 0xF534DDC0, 0xDB629599, 0x3C439041,
    0xFE5163AB, 0xDEBBC561, 0xB7246E3A, 0x424DD2E0, 0x06492EEA, 0x09D1921C,
    0xFE1DEB1C, 0xB129A73E, 0xE88235F5, 0x2EBB4484, 0xE99C7026, 0xB45F7E41,
    0x3991D639, 0x835339F4, 0x9C845F8B, 0xBDF9283B, 0x1FF897FF, 0xDE05980F,
    0xEF2F118B, 0x5A0A6D1F, 0x6D367ECF, 0x27CB09B7, 0x4F463F66, 0x9E5FEA2D,
    0x7527BAC7, 0xEBE5F17B, 0x3D0739F7, 0x8A5292EA, 0x6BFB5FB1, 0x1F8D5D08,
    0x56033046, 0xFC7B6BAB, 0xF0CFBC20, 0x9AF4361D};

// sin(i/128) and cos(i/128) for i = 0, 1, ..., 101, each as a pair of doubles, hi and lo, then
// hi split into its high 26 bits and the rest, as split() in double_double.h splits it.
constexpr double sin_table[102][4] = {
    {0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0},
    {0x1.fffeaaaaeeeefp-8, -0x1.e45e2ec67b77cp-62, 0x1.fffeaa8p-8, 0x1.5777778p-35},
    {0x1.fffaaaaeeeed5p-7, -0x1.2ab639a9f0776p-63, 0x1.fffaaa8p-7, 0x1.77776a8p-34},
    {0x1.7ff7001033255p-6, 0x1.efe2b51527336p-64, 0x1.7ff7p-6, 0x1.033255p-34},
    {0x1.ffeaaaeeee86fp-6, -0x1.cd406fb224ae2p-60, 0x1.ffeaabp-6, -0x1.111791p-34},
    {0x1.3feb2b12d45d5p-5, 0x1.4ec54203d1c11p-60, 0x1.3feb2bp-5, 0x1.2d45d5p-33},
    {0x1.7fdc01032fba9p-5, -0x1.599bdf46e997ap-59, 0x1.7fdc01p-5, 0x1.97dd48p-36},
    {0x1.bfc6d78586dacp-5, 0x1.8e4fd03dbf236p-62, 0x1.bfc6d78p-5, 0x1.61b6bp-35},
    {0x1.ffaaaeeed4edbp-5, -0x1.2d16d32684b69p-59, 0x1.ffaaafp-5, -0x1.12b125p-33},
    {0x1.1fc343d808befp-4, -0x1.f3d32e6f3be4fp-58, 0x1.1fc344p-4, -0x1.3fba088p-31},
    {0x1.3facb12d1755bp-4, -0x1.921915299468bp-58, 0x1.3facb1p-4, 0x1.68baad8p-31},
    {0x1.5f911fd10b737p-4, -0x1.0184f02be9102p-58, 0x1.5f912p-4, -0x1.77a4648p-31},
    {0x1.7f701032550e4p-4, 0x1.afc2d1800501ap-60, 0x1.7f701p-4, 0x1.92a872p-31},
    {0x1.9f4902d55d1f9p-4, 0x1.2696d7eac1dc1p-58, 0x1.9f4903p-4, -0x1.5517038p-31},
    {0x1.bf1b78568391dp-4, 0x1.e91841dea4cc8p-58, 0x1.bf1b788p-4, -0x1.4be3718p-31},
    {0x1.dee6f16c1cce6p-4, -0x1.50f8e2fb71673p-59, 0x1.dee6f18p-4, -0x1.3e331ap-32},
    {0x1.feaaeee86ee36p-4, -0x1.afcb2bcc6f03bp-59, 0x1.feaaefp-4, -0x1.7911cap-32},
    {0x1.0f3378ddd71d1p-3, 0x1.d8468724f0f9ep-57, 0x1.0f3379p-3, -0x1.1147178p-30},
    {0x1.1f0d3d7afceafp-3, -0x1.6ef95099769a5p-57, 0x1.1f0d3d8p-3, -0x1.40c544p-33},
    {0x1.2ee285e4ab88fp-3, -0x1.e4d0f05dee058p-57, 0x1.2ee286p-3, -0x1.b54771p-31},
    {0x1.3eb312c5d66cbp-3, 0x1.47d666b66cb91p-57, 0x1.3eb313p-3, -0x1.d14c9a8p-30},
    {0x1.4e7ea4dc5f27bp-3, 0x1.949db2ac072fcp-58, 0x1.4e7ea5p-3, -0x1.1d06c28p-30},
    {0x1.5e44fcfa126f3p-3, -0x1.6f443063f89b6p-57, 0x1.5e44fdp-3, -0x1.7b6434p-33},
    {0x1.6e05dc05a4d4cp-3, -0x1.32c5c8b81c919p-66, 0x1.6e05dcp-3, 0x1.69353p-33},
    {0x1.7dc102fbaf2b5p-3, 0x1.5ab50e23c97c3p-59, 0x1.7dc103p-3, -0x1.14352cp-33},
    {0x1.8d7632efaa944p-3, -0x1.20fa262cbb953p-57, 0x1.8d7633p-3, -0x1.0556bcp-31},
    {0x1.9d252d0cec312p-3, 0x1.9c43d80b1137dp-58, 0x1.9d252dp-3, 0x1.9d8624p-32},
    {0x1.accdb297a0765p-3, -0x1.9883b57d6cdeap-58, 0x1.accdb28p-3, 0x1.7a0765p-31},
    {0x1.bc6f84edc6199p-3, 0x1.9c1a56a7b0cabp-57, 0x1.bc6f85p-3, -0x1.239e67p-31},
    {0x1.cc0a6588289a3p-3, -0x1.868d09bc87c6bp-57, 0x1.cc0a658p-3, 0x1.051346p-32},
    {0x1.db9e15fb5a5dp-3, -0x1.32e20d6cc6fc2p-57, 0x1.db9e16p-3, -0x1.2968cp-33},
    {0x1.eb2a57f8ae5a3p-3, -0x1.0be06af572cebp-57, 0x1.eb2a58p-3, -0x1.d46974p-33},
    {0x1.faaeed4f31577p-3, -0x1.15d88508e32b8p-57, 0x1.faaeed8p-3, -0x1.8675448p-30},
    {0x1.0515cbf65155cp-2, -0x1.9b8c29dfd8ec7p-56, 0x1.0515ccp-2, -0x1.35d548p-31},
    {0x1.0cd00cef36436p-2, -0x1.9fb0a0c93e2b4p-56, 0x1.0cd00dp-2, -0x1.0c9bcap-30},
    {0x1.14861aa94ddebp-2, -0x1.be881b5b615a4p-57, 0x1.14861a8p-2, 0x1.4a6ef58p-29},
    {0x1.1c37d64c6b876p-2, 0x1.46076fe0dcff4p-56, 0x1.1c37d68p-2, -0x1.9ca3c5p-29},
    {0x1.23e52111aaf36p-2, -0x1.4f080334eff18p-56, 0x1.23e521p-2, 0x1.1aaf36p-30},
    {0x1.2b8ddc43eb49fp-2, 0x1.1553899f2d807p-57, 0x1.2b8ddc8p-2, -0x1.e0a5b08p-29},
    {0x1.3331e94049f87p-2, 0x1.e0cb6b40c302cp-56, 0x1.3331e98p-2, -0x1.fdb03c8p-29},
    {0x1.3ad129769d3d8p-2, 0x1.03d550487839ap-63, 0x1.3ad1298p-2, -0x1.2c585p-31},
    {0x1.426b7e69ee697p-2, -0x1.f09c75705c59fp-56, 0x1.426b7e8p-2, -0x1.611969p-30},
    {0x1.4a00c9b0f3d2p-2, 0x1.823ba6bb08eadp-56, 0x1.4a00c98p-2, 0x1.879e9p-29},
    {0x1.5190ecf68a77ap-2, 0x1.b357155eef0f3p-56, 0x1.5190edp-2, -0x1.2eb10cp-31},
    {0x1.591bc9fa2f597p-2, 0x1.7c74bac3fe0cbp-57, 0x1.591bcap-2, -0x1.7429a4p-32},
    {0x1.60a1429078775p-2, 0x1.b1fd80ba89133p-58, 0x1.60a1428p-2, 0x1.078775p-30},
    {0x1.682138a38d7f7p-2, -0x1.d889202444aadp-56, 0x1.6821388p-2, 0x1.1c6bfb8p-29},
    {0x1.6f9b8e33a0255p-2, 0x1.42bc14ee9da0dp-56, 0x1.6f9b8ep-2, 0x1.9d012a8p-29},
    {0x1.7710255764214p-2, -0x1.6ead7314bb6cep-57, 0x1.7710258p-2, -0x1.44def6p-29},
    {0x1.7e7ee03c86d4ep-2, -0x1.b63bcdabf5af2p-56, 0x1.7e7eep-2, 0x1.e436a7p-29},
    {0x1.85e7a12826949p-2, 0x1.8a40e9b5facep-56, 0x1.85e7a1p-2, 0x1.4134a48p-29},
    {0x1.8d4a4a774992fp-2, 0x1.44a02ea766326p-56, 0x1.8d4a4a8p-2, -0x1.16cda2p-31},
    {0x1.94a6be9f546c5p-2, -0x1.69ce13e683f58p-56, 0x1.94a6be8p-2, 0x1.f546c5p-30},
    {0x1.9bfce02e8051p-2, 0x1.09e39a320b0a4p-56, 0x1.9bfcep-2, 0x1.740288p-29},
    {0x1.a34c91cc50ccap-2, -0x1.a310e3b50cecdp-58, 0x1.a34c92p-2, -0x1.9d799bp-29},
    {0x1.aa95b63a09277p-2, -0x1.6293eb13c0381p-57, 0x1.aa95b6p-2, 0x1.d0493b8p-29},
    {0x1.b1d8305321617p-2, -0x1.ae242cb99f519p-56, 0x1.b1d8308p-2, -0x1.66f4f48p-29},
    {0x1.b913e30dbac43p-2, -0x1.e38ad2f6c3ff1p-56, 0x1.b913e3p-2, 0x1.b75886p-31},
    {0x1.c048b17b140a3p-2, 0x1.19fe6757e9fa7p-57, 0x1.c048b18p-2, -0x1.3afd74p-32},
    {0x1.c7767ec7fd19ep-2, -0x1.eb14d1a3d5826p-58, 0x1.c7767fp-2, -0x1.c01731p-29},
    {0x1.ce9d2e3d4a51fp-2, -0x1.2fc8a12dae298p-57, 0x1.ce9d2ep-2, 0x1.ea528f8p-29},
    {0x1.d5bca34047661p-2, 0x1.28a44a75fc29cp-56, 0x1.d5bca38p-2, -0x1.fdc4cf8p-29},
    {0x1.dcd4c15329c9ap-2, 0x1.0d4c6e171fd9ap-56, 0x1.dcd4c18p-2, -0x1.66b1b3p-29},
    {0x1.e3e56c1582a69p-2, -0x1.0a4821099f88fp-58, 0x1.e3e56cp-2, 0x1.582a69p-30},
    {0x1.eaee8744b05fp-2, -0x1.789b43c9b027dp-58, 0x1.eaee878p-2, -0x1.da7d08p-29},
    {0x1.f1eff6bc4f97bp-2, 0x1.17212f8a7525cp-56, 0x1.f1eff68p-2, 0x1.e27cbd8p-29},
    {0x1.f8e99e76abc97p-2, 0x1.9d950af2d00a3p-58, 0x1.f8e99e8p-2, -0x1.2a86d2p-31},
    {0x1.ffdb628d2f57ap-2, 0x1.f4a992e905b6ap-57, 0x1.ffdb628p-2, 0x1.a5eaf4p-31},
    {0x1.0362939c69955p-1, -0x1.2d8cd78397b01p-55, 0x1.0362938p-1, 0x1.c69955p-29},
    {0x1.06d3686946e5bp-1, 0x1.3f5ae4538ff1bp-55, 0x1.06d3688p-1, -0x1.6b91a5p-29},
    {0x1.0a4021e9e1001p-1, -0x1.6f643a13914f6p-55, 0x1.0a4022p-1, -0x1.61efffp-29},
    {0x1.0da8b26b5672ep-1, -0x1.a58def0bee909p-55, 0x1.0da8b28p-1, -0x1.4a98d2p-29},
    {0x1.110d0c4b69c3bp-1, 0x1.d918998809981p-55, 0x1.110d0c8p-1, -0x1.a4b1e28p-28},
    {0x1.146d21f8b7f82p-1, 0x1.bf9535e2739a8p-56, 0x1.146d22p-1, -0x1.d201f8p-31},
    {0x1.17c8e5f2eedbp-1, 0x1.35e57102e2488p-57, 0x1.17c8e6p-1, -0x1.a224ap-30},
    {0x1.1b204acb02fddp-1, -0x1.f190c70cbb5fep-58, 0x1.1b204bp-1, -0x1.a7e8118p-28},
    {0x1.1e7343236574cp-1, 0x1.22a3fa4f41d5ap-56, 0x1.1e7343p-1, 0x1.1b2ba6p-28},
    {0x1.21c1c1b0394cfp-1, 0x1.e5b324b23aa31p-58, 0x1.21c1c18p-1, 0x1.81ca678p-28},
    {0x1.250bb93788bbbp-1, 0x1.ea3d02457bccep-56, 0x1.250bb9p-1, 0x1.bc45dd8p-28},
    {0x1.28511c917a067p-1, -0x1.01df1d9a16b7p-55, 0x1.28511c8p-1, 0x1.17a067p-29},
    {0x1.2b91dea88421ep-1, -0x1.fa371db216abp-55, 0x1.2b91de8p-1, 0x1.44210fp-28},
    {0x1.2ecdf279a3082p-1, 0x1.d3557e0e7e37ep-55, 0x1.2ecdf28p-1, -0x1.973df8p-31},
    {0x1.32054b148bc4fp-1, 0x1.f6b42095a135bp-55, 0x1.32054bp-1, 0x1.48bc4fp-29},
    {0x1.3537db9be0367p-1, 0x1.b327e7af040fp-57, 0x1.3537db8p-1, 0x1.be0367p-29},
    {0x1.386597456282bp-1, -0x1.10fada93b07a8p-56, 0x1.3865978p-1, -0x1.d4ebea8p-28},
    {0x1.3b8e715a2840ap-1, -0x1.97653a7d2f07ap-56, 0x1.3b8e718p-1, -0x1.2ebdfbp-28},
    {0x1.3eb25d36cd53ap-1, -0x1.be570e1570fcp-58, 0x1.3eb25dp-1, 0x1.b66a9dp-28},
    {0x1.41d14e4ba679p-1, 0x1.4608fd287ecf5p-55, 0x1.41d14e8p-1, -0x1.a2cc38p-28},
    {0x1.44eb381cf386bp-1, -0x1.3ed6c1e6a5505p-55, 0x1.44eb38p-1, 0x1.cf386bp-29},
    {0x1.48000e431159fp-1, -0x1.b194a7463ed1p-55, 0x1.48000e8p-1, -0x1.e775308p-28},
    {0x1.4b0fc46aab761p-1, 0x1.0da05738cc59cp-61, 0x1.4b0fc48p-1, -0x1.55489fp-29},
    {0x1.4e1a4e54ed51bp-1, -0x1.a492f89b7c76ap-55, 0x1.4e1a4e8p-1, -0x1.5895728p-28},
    {0x1.511f9fd7b351cp-1, -0x1.5c0e861c48831p-55, 0x1.511fap-1, -0x1.426572p-28},
    {0x1.541facddbb724p-1, 0x1.232c28520d391p-56, 0x1.541fadp-1, -0x1.12246ep-28},
    {0x1.571a6966d59b3p-1, 0x1.c843b4d0fb197p-58, 0x1.571a698p-1, -0x1.92a64dp-29},
    {0x1.5a0fc98813a12p-1, -0x1.d82e2b7d4227bp-55, 0x1.5a0fc98p-1, 0x1.027424p-30},
    {0x1.5cffc16bf8f0dp-1, 0x1.96cb370eb578ap-55, 0x1.5cffc18p-1, -0x1.4070f3p-29},
    {0x1.5fea4552a9e57p-1, 0x1.0b6cef7ee20b7p-55, 0x1.5fea458p-1, -0x1.6ab0d48p-28},
    {0x1.62cf49921ac79p-1, -0x1.edd9855b6241ap-55, 0x1.62cf498p-1, 0x1.21ac79p-29},
    {0x1.65aec2963e755p-1, 0x1.126f96b71053cp-55, 0x1.65aec28p-1, 0x1.63e755p-29},
    {0x1.6888a4e134b2fp-1, -0x1.6b7d37644d5e6p-55, 0x1.6888a5p-1, -0x1.ecb4d1p-29},
    {0x1.6b5ce50b7821ap-1, -0x1.5d5158f702e0fp-57, 0x1.6b5ce5p-1, 0x1.6f0434p-30}};

constexpr double cos_table[102][4] = {
    {0x1p+0, 0x0p+0, 0x1p+0, 0x0p+0},
    {0x1.fffc000155552p-1, 0x1.f4a01a0196daep-55, 0x1.fffcp-1, 0x1.55552p-33},
    {0x1.fff000155549fp-1, 0x1.28a28a03a5ef3p-55, 0x1.fffp-1, 0x1.55549fp-29},
    {0x1.ffdc006bff7e6p-1, 0x1.ae6dae86977bdp-55, 0x1.ffdc008p-1, -0x1.40081ap-29},
    {0x1.ffc00155527d3p-1, -0x1.3b54492d89b5bp-55, 0x1.ffc0018p-1, -0x1.556c168p-28},
    {0x1.ff9c03414a7bap-1, 0x1.991f4be6c59bfp-57, 0x1.ff9c038p-1, -0x1.f5ac23p-28},
    {0x1.ff7006bfdf99fp-1, -0x1.8b3b560648d5fp-56, 0x1.ff70068p-1, 0x1.fefccf8p-28},
    {0x1.ff3c0c8103a31p-1, 0x1.4856dbddc0e66p-56, 0x1.ff3c0c8p-1, 0x1.03a31p-33},
    {0x1.ff0015549f4d3p-1, 0x1.328387b99426fp-55, 0x1.ff00158p-1, -0x1.5b05968p-28},
    {0x1.febc222a8ef9fp-1, 0x1.7934934f54c77p-58, 0x1.febc22p-1, 0x1.5477cf8p-28},
    {0x1.fe7034129ef6fp-1, -0x1.cbf4337c96f97p-57, 0x1.fe7034p-1, 0x1.29ef6fp-29},
    {0x1.fe1c4c3c873ebp-1, -0x1.5a9c9057c4a02p-60, 0x1.fe1c4cp-1, 0x1.e439f58p-28},
    {0x1.fdc06bf7e6b9bp-1, 0x1.31902b535f8dbp-55, 0x1.fdc06cp-1, -0x1.0328cap-30},
    {0x1.fd5c94b43ep-1, -0x1.2e768cb4f92f9p-57, 0x1.fd5c948p-1, 0x1.a1fp-28},
    {0x1.fcf0c800e99b1p-1, 0x1.ea3d786d186acp-57, 0x1.fcf0c8p-1, 0x1.d3362p-34},
    {0x1.fc7d078d1bc88p-1, 0x1.075d2447db685p-55, 0x1.fc7d078p-1, 0x1.a3791p-30},
    {0x1.fc015527d5bd3p-1, 0x1.b68f35094efb8p-55, 0x1.fc0155p-1, 0x1.3eade98p-28},
    {0x1.fb7db2bfe0695p-1, 0x1.21dadf4f65ab1p-55, 0x1.fb7db28p-1, 0x1.ff034a8p-28},
    {0x1.faf22263c4bd3p-1, -0x1.52ace133a2769p-58, 0x1.faf2228p-1, -0x1.c3b42dp-29},
    {0x1.fa5ea641c36f2p-1, 0x1.04da6ed17cc7cp-59, 0x1.fa5ea68p-1, -0x1.f1e487p-28},
    {0x1.f9c340a7cc428p-1, 0x1.c5b6b063b7462p-55, 0x1.f9c3408p-1, 0x1.3e6214p-28},
    {0x1.f91ff40374d01p-1, -0x1.7d03f4d3a9e4cp-57, 0x1.f91ff4p-1, 0x1.ba6808p-32},
    {0x1.f874c2e1eecf6p-1, -0x1.c6514e1332b16p-55, 0x1.f874c3p-1, -0x1.e1130ap-29},
    {0x1.f7c1afeffde24p-1, -0x1.8f55bc47540b1p-56, 0x1.f7c1bp-1, -0x1.0021dcp-29},
    {0x1.f706bdf9ece1cp-1, -0x1.698c80c36dcb4p-55, 0x1.f706bep-1, -0x1.84c79p-31},
    {0x1.f643efeb82acdp-1, 0x1.6b00ac1fe28acp-56, 0x1.f643fp-1, -0x1.47d533p-29},
    {0x1.f57948cff6797p-1, 0x1.e3a0d3e03b1d4p-57, 0x1.f57949p-1, -0x1.804c348p-28},
    {0x1.f4a6cbd1e3a79p-1, 0x1.13df0edaebb57p-55, 0x1.f4a6ccp-1, -0x1.70e2c38p-28},
    {0x1.f3cc7c3b3d16ep-1, -0x1.21a3ad28a3494p-57, 0x1.f3cc7cp-1, 0x1.d9e8b7p-28},
    {0x1.f2ea5d753ffedp-1, 0x1.cc4215f56d583p-55, 0x1.f2ea5d8p-1, -0x1.580026p-30},
    {0x1.f20073086649fp-1, 0x1.b940416c1984bp-56, 0x1.f20073p-1, 0x1.0cc93ep-30},
    {0x1.f10ec09c5873bp-1, 0x1.d9072762c1283p-55, 0x1.f10ec08p-1, 0x1.c5873bp-29},
    {0x1.f01549f7deea1p-1, 0x1.d3c1e99e5cafdp-55, 0x1.f0154ap-1, -0x1.0422bep-30},
    {0x1.ef141300d2f26p-1, -0x1.2aa1b08ded372p-55, 0x1.ef1413p-1, 0x1.a5e4cp-34},
    {0x1.ee0b1fbc0f11cp-1, -0x1.bfd2380bbc3b1p-59, 0x1.ee0b1f8p-1, 0x1.e0788ep-28},
    {0x1.ecfa744d5efa1p-1, -0x1.56d0a4af541dp-58, 0x1.ecfa748p-1, -0x1.95082f8p-28},
    {0x1.ebe214f76efa8p-1, -0x1.02f9f12ba543ep-55, 0x1.ebe215p-1, -0x1.1220bp-30},
    {0x1.eac2061bbaf4fp-1, 0x1.2c1d53e94658dp-57, 0x1.eac206p-1, 0x1.bbaf4fp-29},
    {0x1.e99a4c3a7cd83p-1, -0x1.2264b1bc53ce8p-55, 0x1.e99a4cp-1, 0x1.d3e6c18p-28},
    {0x1.e86aebf29a9edp-1, 0x1.9397afdbb58a7p-55, 0x1.e86aecp-1, -0x1.acac26p-30},
    {0x1.e733ea0193d4p-1, -0x1.6428b3546ce13p-55, 0x1.e733eap-1, 0x1.93d4p-33},
    {0x1.e5f54b436e9dp-1, 0x1.7eb0fd02fc8bcp-55, 0x1.e5f54b8p-1, -0x1.e48b18p-28},
    {0x1.e4af14b2a449cp-1, -0x1.68ca02e8a6833p-55, 0x1.e4af148p-1, 0x1.95224ep-28},
    {0x1.e3614b680d6a5p-1, -0x1.27793aa015237p-56, 0x1.e3614b8p-1, -0x1.7f295bp-29},
    {0x1.e20bf49acd6c1p-1, -0x1.660aec7ef636bp-58, 0x1.e20bf48p-1, 0x1.acd6c1p-29},
    {0x1.e0af15a03dbcep-1, 0x1.fe8e702771ae6p-58, 0x1.e0af158p-1, 0x1.01ede7p-28},
    {0x1.df4ab3ebd875ep-1, -0x1.e2d8a7e6736c4p-55, 0x1.df4ab4p-1, -0x1.4278a2p-29},
    {0x1.ddded50f228d6p-1, -0x1.e80c8d42ba2bfp-57, 0x1.ddded5p-1, 0x1.e451acp-30},
    {0x1.dc6b7eb995912p-1, 0x1.4b364776dcd35p-58, 0x1.dc6b7e8p-1, 0x1.ccac89p-28},
    {0x1.daf0b6b888e83p-1, 0x1.a249e2b5e5ceap-55, 0x1.daf0b68p-1, 0x1.c447418p-28},
    {0x1.d96e82f71a9dcp-1, 0x1.ff61bd5d2039dp-55, 0x1.d96e83p-1, -0x1.1cac48p-30},
    {0x1.d7e4e97e17b4ap-1, -0x1.3b770352bed94p-57, 0x1.d7e4e98p-1, -0x1.e84b6p-33},
    {0x1.d653f073e404p-1, -0x1.76236434bec37p-55, 0x1.d653f08p-1, -0x1.837f8p-30},
    {0x1.d4bb9e1c619ep-1, 0x1.f34bb77858f61p-55, 0x1.d4bb9ep-1, 0x1.c619ep-29},
    {0x1.d31bf8d8d7c06p-1, 0x1.e60dd3089cbddp-56, 0x1.d31bf9p-1, -0x1.3941fdp-28},
    {0x1.d1750727d94fp-1, 0x1.0d52b1ec1a48ep-55, 0x1.d17507p-1, 0x1.3eca78p-28},
    {0x1.cfc6cfa52ad9fp-1, 0x1.8b5b5508f2a0dp-55, 0x1.cfc6cf8p-1, 0x1.2956cf8p-28},
    {0x1.ce115909a82e5p-1, 0x1.1f139bb31109ap-55, 0x1.ce1159p-1, 0x1.3505cap-30},
    {0x1.cc54aa2b2972ep-1, 0x1.4ee162ba83a98p-57, 0x1.cc54aap-1, 0x1.594b97p-28},
    {0x1.ca90c9fc67d0bp-1, -0x1.46a81485e3462p-57, 0x1.ca90cap-1, -0x1.cc17a8p-32},
    {0x1.c8c5bf8ce1a84p-1, 0x1.ab3d1a1590123p-56, 0x1.c8c5bf8p-1, 0x1.9c3508p-30},
    {0x1.c6f39208be53bp-1, -0x1.741dbfbaadb42p-55, 0x1.c6f392p-1, 0x1.17ca76p-30},
    {0x1.c51a48b8b175ep-1, -0x1.1bbb43b9aa88p-57, 0x1.c51a488p-1, 0x1.c58bafp-28},
    {0x1.c339eb01ddd81p-1, -0x1.caaf5ee82c5cp-55, 0x1.c339ebp-1, 0x1.ddd81p-33},
    {0x1.c1528065b7d5p-1, -0x1.892111312e828p-55, 0x1.c152808p-1, -0x1.a482bp-29},
    {0x1.bf641081e7536p-1, 0x1.b7bd71628a9a1p-55, 0x1.bf64108p-1, 0x1.e7536p-33},
    {0x1.bd6ea310294f5p-1, 0x1.31bbcc88c109dp-56, 0x1.bd6ea3p-1, 0x1.0294f5p-29},
    {0x1.bb723fe630f32p-1, 0x1.72bd2452d0a39p-56, 0x1.bb724p-1, -0x1.9cf0cep-29},
    {0x1.b96eeef58840ep-1, 0x1.45a3cc78fadep-58, 0x1.b96eefp-1, -0x1.4ef7e4p-30},
    {0x1.b764b84b704c2p-1, -0x1.f5848c21b389bp-55, 0x1.b764b88p-1, -0x1.a47d9fp-28},
    {0x1.b553a410c104ep-1, 0x1.8ff7947027a15p-58, 0x1.b553a4p-1, 0x1.0c104ep-29},
    {0x1.b33bba89c8948p-1, 0x1.ea6a51d1f6ca9p-55, 0x1.b33bba8p-1, 0x1.39129p-30},
    {0x1.b11d04162a4c6p-1, 0x1.1dd561efbc0c2p-56, 0x1.b11d04p-1, 0x1.62a4c6p-29},
    {0x1.aef78930bd275p-1, -0x1.f836279746f94p-56, 0x1.aef789p-1, 0x1.85e93a8p-28},
    {0x1.accb526f69de5p-1, 0x1.8fb6a8dd6b6ccp-55, 0x1.accb528p-1, -0x1.09621bp-29},
    {0x1.aa98688308913p-1, -0x1.b83d607cd5072p-63, 0x1.aa98688p-1, 0x1.844898p-32},
    {0x1.a85ed4373e02dp-1, 0x1.9be06385ec792p-57, 0x1.a85ed4p-1, 0x1.b9f0168p-28},
    {0x1.a61e9e72586afp-1, 0x1.58330e2fd453fp-55, 0x1.a61e9e8p-1, -0x1.b4f2a2p-30},
    {0x1.a3d7d0352bdcfp-1, -0x1.68dbaeca19669p-55, 0x1.a3d7dp-1, 0x1.a95ee78p-28},
    {0x1.a18a729aee445p-1, 0x1.95e25736c0357p-60, 0x1.a18a728p-1, 0x1.aee445p-29},
    {0x1.9f368ed912f85p-1, -0x1.1d200c5791606p-55, 0x1.9f368fp-1, -0x1.37683d8p-28},
    {0x1.9cdc2e3f25e5cp-1, 0x1.3f99112993f62p-55, 0x1.9cdc2ep-1, 0x1.f92f2ep-28},
    {0x1.9a7b5a36a6514p-1, 0x1.722cfcc9fa7a9p-55, 0x1.9a7b5ap-1, 0x1.b5328ap-28},
    {0x1.98141c42e131p-1, 0x1.d1ff80488f08dp-55, 0x1.98141c8p-1, -0x1.e8f678p-28},
    {0x1.95a67e00cb1fdp-1, -0x1.0befda21f862dp-55, 0x1.95a67ep-1, 0x1.963fap-34},
    {0x1.93328926d9e92p-1, -0x1.bb77003600cdap-55, 0x1.933289p-1, 0x1.36cf49p-28},
    {0x1.90b84784ddaf7p-1, -0x1.0feb10ab93b87p-56, 0x1.90b8478p-1, 0x1.376bdcp-31},
    {0x1.8e37c303d9ad1p-1, -0x1.463a4b53d4bf8p-57, 0x1.8e37c3p-1, 0x1.ecd688p-32},
    {0x1.8bb105a5dc9p-1, 0x1.863e03e9474c1p-55, 0x1.8bb1058p-1, 0x1.2ee48p-28},
    {0x1.89241985d871fp-1, 0x1.c48d9c413ed84p-55, 0x1.8924198p-1, 0x1.761c7cp-31},
    {0x1.869108d77a6c6p-1, 0x1.338ffe2bfe9ddp-56, 0x1.869109p-1, -0x1.442c9dp-28},
    {0x1.83f7dde701cap-1, -0x1.152cf609bc6e8p-59, 0x1.83f7dep-1, -0x1.8fe36p-29},
    {0x1.8158a31916d5dp-1, -0x1.de8b90b8228dep-57, 0x1.8158a3p-1, 0x1.916d5dp-29},
    {0x1.7eb362eaa1488p-1, 0x1.a1d65a4a5959fp-58, 0x1.7eb363p-1, -0x1.55eb78p-29},
    {0x1.7c0827f09e54fp-1, -0x1.c73d6d72aee68p-57, 0x1.7c0828p-1, -0x1.ec3562p-30},
    {0x1.7956fcd7f6543p-1, -0x1.ab276e9d45ae4p-55, 0x1.7956fdp-1, -0x1.404d5e8p-28},
    {0x1.769fec655211fp-1, -0x1.827d5cf8c68c5p-57, 0x1.769fec8p-1, -0x1.aadee1p-29},
    {0x1.73e30174efba1p-1, -0x1.5d3ae3d94ad5fp-57, 0x1.73e3018p-1, -0x1.6208bep-30},
    {0x1.712046fa77678p-1, 0x1.425b0a5029c81p-55, 0x1.712047p-1, -0x1.62262p-31},
    {0x1.6e57c800cf55ep-1, 0x1.60286dedbd0a6p-55, 0x1.6e57c8p-1, 0x1.9eabcp-34},
    {0x1.6b898fa9efb5dp-1, 0x1.15ac786ccf4b2p-56, 0x1.6b898f8p-1, 0x1.4f7dae8p-28},
    {0x1.68b5a92eb6253p-1, -0x1.9a91ad985f89cp-55, 0x1.68b5a9p-1, 0x1.75b1298p-28}};

// sin_part: the polynomial in z = d^2 that times d^3 is sin(d) - d, for z up to 2^-16, within
// 0x1.55556ap-57 (2^-56.6) of the function (tests/proofs/fit_polynomials.sollya).
constexpr double sin_part[3] = {-0x1.5555555555555p-3, 0x1.1111110fbbb1cp-7, -0x1.9fd5b54dffa6ep-13};

// cos_part: the polynomial in z = d^2 that times d^2 is cos(d) - 1, for z up to 2^-16, within
// 0x1.074a22p-68 (2^-68.0) of the function (tests/proofs/fit_polynomials.sollya).
constexpr double cos_part[3] = {-0x1p-1, 0x1.55555555553e9p-5, -0x1.6c16b8515c8a3p-10};

}  // namespace trig
}  // namespace quorvane

#endif
