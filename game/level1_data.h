// The building of level 1 as collision lines, in the order they are added.
// Written top-down (y measured downwards from the top edge): x1, y1, x2, y2 point by point.
// The game collides with these lines and the asset generator draws the building from them,
// so both always agree.
#pragma once
#include <cstdint>

struct TopDownSegment {
    int32_t x1;
    int32_t y1;
    int32_t x2;
    int32_t y2;
};

constexpr int kLevel1SegmentCount = 123;

constexpr TopDownSegment kLevel1Segments[kLevel1SegmentCount] = {
    {0, 273, 1715, 273},  // floor line
    {320, 523, 2048, 523},  // floor line
    {0, 773, 1715, 773},  // floor line
    {320, 1023, 2048, 1023},  // floor line
    {0, 1273, 1715, 1273},  // floor line
    {320, 1523, 2048, 1523},  // floor line
    {0, 1773, 1715, 1773},  // floor line
    {0, 2023, 2048, 2023},  // floor line (ground floor)
    {0, 295, 1715, 295},  // underside of the floor above
    {320, 546, 2048, 546},  // underside of the floor above
    {0, 795, 1715, 795},  // underside of the floor above
    {320, 1046, 2048, 1046},  // underside of the floor above
    {0, 1295, 1715, 1295},  // underside of the floor above
    {320, 1546, 2048, 1546},  // underside of the floor above
    {0, 1795, 1715, 1795},  // underside of the floor above
    {0, 0, 0, 2048},  // left outer wall
    {2048, 0, 2048, 2048},  // right outer wall
    {260, 273, 260, 0},  // wall closing the top storey on the left
    {1612, 88, 1620, 88},  // ceiling stub
    {1743, 260, 1743, 212},  // low barrier
    {1938, 273, 2048, 273},  // short floor piece
    {0, 523, 103, 523},  // short floor piece
    {298, 510, 298, 462},  // low barrier
    {1612, 346, 1620, 346},  // ceiling stub
    {396, 346, 404, 346},  // ceiling stub
    {396, 596, 404, 596},  // ceiling stub
    {1612, 596, 1620, 596},  // ceiling stub
    {1743, 760, 1743, 712},  // low barrier
    {1938, 773, 2048, 773},  // short floor piece
    {0, 1023, 103, 1023},  // short floor piece
    {298, 1008, 298, 963},  // low barrier
    {1612, 846, 1620, 846},  // ceiling stub
    {396, 846, 404, 846},  // ceiling stub
    {396, 1096, 404, 1096},  // ceiling stub
    {1612, 1096, 1620, 1096},  // ceiling stub
    {1743, 1260, 1743, 1212},  // low barrier
    {1938, 1273, 2048, 1273},  // short floor piece
    {0, 1523, 103, 1523},  // short floor piece
    {298, 1508, 298, 1463},  // low barrier
    {1612, 1346, 1620, 1346},  // ceiling stub
    {396, 1346, 404, 1346},  // ceiling stub
    {396, 1596, 404, 1596},  // ceiling stub
    {1612, 1596, 1620, 1596},  // ceiling stub
    {1743, 1760, 1743, 1712},  // low barrier
    {1938, 1773, 2048, 1773},  // short floor piece
    {1612, 1846, 1620, 1846},  // ceiling stub
    {1918, 293, 1938, 293},  // staircase 1 (right), tread 1
    {1898, 314, 1918, 314},  // staircase 1, tread 2
    {1878, 335, 1898, 335},  // staircase 1, tread 3
    {1858, 356, 1878, 356},  // staircase 1, tread 4
    {1839, 377, 1858, 377},  // staircase 1, tread 5
    {1820, 398, 1839, 398},  // staircase 1, tread 6
    {1801, 419, 1820, 419},  // staircase 1, tread 7
    {1782, 440, 1801, 440},  // staircase 1, tread 8
    {1763, 461, 1782, 461},  // staircase 1, tread 9
    {1744, 482, 1763, 482},  // staircase 1, tread 10
    {1724, 503, 1744, 503},  // staircase 1, tread 11
    {102, 543, 122, 543},  // staircase 2 (left), tread 1
    {122, 564, 141, 564},  // staircase 2, tread 2
    {141, 585, 160, 585},  // staircase 2, tread 3
    {160, 606, 179, 606},  // staircase 2, tread 4
    {179, 627, 198, 627},  // staircase 2, tread 5
    {198, 648, 218, 648},  // staircase 2, tread 6
    {218, 669, 237, 669},  // staircase 2, tread 7
    {237, 690, 257, 690},  // staircase 2, tread 8
    {257, 711, 276, 711},  // staircase 2, tread 9
    {276, 732, 295, 732},  // staircase 2, tread 10
    {295, 753, 315, 753},  // staircase 2, tread 11
    {1918, 793, 1938, 793},  // staircase 3 (right), tread 1
    {1898, 814, 1918, 814},  // staircase 3, tread 2
    {1878, 835, 1898, 835},  // staircase 3, tread 3
    {1858, 856, 1878, 856},  // staircase 3, tread 4
    {1839, 877, 1858, 877},  // staircase 3, tread 5
    {1820, 898, 1839, 898},  // staircase 3, tread 6
    {1801, 919, 1820, 919},  // staircase 3, tread 7
    {1782, 940, 1801, 940},  // staircase 3, tread 8
    {1763, 961, 1782, 961},  // staircase 3, tread 9
    {1744, 982, 1763, 982},  // staircase 3, tread 10
    {1724, 1003, 1744, 1003},  // staircase 3, tread 11
    {102, 1043, 122, 1043},  // staircase 4 (left), tread 1
    {122, 1064, 141, 1064},  // staircase 4, tread 2
    {141, 1085, 160, 1085},  // staircase 4, tread 3
    {160, 1106, 179, 1106},  // staircase 4, tread 4
    {179, 1127, 198, 1127},  // staircase 4, tread 5
    {198, 1148, 218, 1148},  // staircase 4, tread 6
    {218, 1169, 237, 1169},  // staircase 4, tread 7
    {237, 1190, 257, 1190},  // staircase 4, tread 8
    {257, 1211, 276, 1211},  // staircase 4, tread 9
    {276, 1232, 295, 1232},  // staircase 4, tread 10
    {295, 1253, 315, 1253},  // staircase 4, tread 11
    {1918, 1293, 1938, 1293},  // staircase 5 (right), tread 1
    {1898, 1314, 1918, 1314},  // staircase 5, tread 2
    {1878, 1335, 1898, 1335},  // staircase 5, tread 3
    {1858, 1356, 1878, 1356},  // staircase 5, tread 4
    {1839, 1377, 1858, 1377},  // staircase 5, tread 5
    {1820, 1398, 1839, 1398},  // staircase 5, tread 6
    {1801, 1419, 1820, 1419},  // staircase 5, tread 7
    {1782, 1440, 1801, 1440},  // staircase 5, tread 8
    {1763, 1461, 1782, 1461},  // staircase 5, tread 9
    {1744, 1482, 1763, 1482},  // staircase 5, tread 10
    {1724, 1503, 1744, 1503},  // staircase 5, tread 11
    {102, 1543, 122, 1543},  // staircase 6 (left), tread 1
    {122, 1564, 141, 1564},  // staircase 6, tread 2
    {141, 1585, 160, 1585},  // staircase 6, tread 3
    {160, 1606, 179, 1606},  // staircase 6, tread 4
    {179, 1627, 198, 1627},  // staircase 6, tread 5
    {198, 1648, 218, 1648},  // staircase 6, tread 6
    {218, 1669, 237, 1669},  // staircase 6, tread 7
    {237, 1690, 257, 1690},  // staircase 6, tread 8
    {257, 1711, 276, 1711},  // staircase 6, tread 9
    {276, 1732, 295, 1732},  // staircase 6, tread 10
    {295, 1753, 315, 1753},  // staircase 6, tread 11
    {1918, 1793, 1938, 1793},  // staircase 7 (right), tread 1
    {1898, 1814, 1918, 1814},  // staircase 7, tread 2
    {1878, 1835, 1898, 1835},  // staircase 7, tread 3
    {1858, 1856, 1878, 1856},  // staircase 7, tread 4
    {1839, 1877, 1858, 1877},  // staircase 7, tread 5
    {1820, 1898, 1839, 1898},  // staircase 7, tread 6
    {1801, 1919, 1820, 1919},  // staircase 7, tread 7
    {1782, 1940, 1801, 1940},  // staircase 7, tread 8
    {1763, 1961, 1782, 1961},  // staircase 7, tread 9
    {1744, 1982, 1763, 1982},  // staircase 7, tread 10
    {1724, 2003, 1744, 2003},  // staircase 7, tread 11
};
