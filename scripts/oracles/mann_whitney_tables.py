#!/usr/bin/env python3
# Critical values of the Mann-Whitney U statistic for samples of up to 20, from the exact
# null distribution (plain Python, no packages). Writes numerics/tables/MannWhitneyTables.inc.
from fractions import Fraction
from functools import lru_cache
import sys
sys.setrecursionlimit(10000)
@lru_cache(None)
def cnt(m,n,u):
    # number of arrangements of m x's and n y's with U = u
    if u<0: return 0
    if m==0 or n==0: return 1 if u==0 else 0
    return cnt(m-1,n,u-n)+cnt(m,n-1,u)
from math import comb
def crit(m,n,alpha):
    tot=comb(m+n,m); c=0; best=-1
    for u in range(m*n+1):
        c+=cnt(m,n,u)
        if Fraction(c,tot)<=alpha: best=u
        else: break
    return best
tabs={}
for name,a in [('OneTailed05',Fraction(5,100)),('TwoTailed05',Fraction(25,1000)),('OneTailed01',Fraction(1,100)),('TwoTailed01',Fraction(5,1000))]:
    rows=[]
    for n2 in range(1,21):
        rows.append([crit(n1,n2,a) for n1 in range(1,21)])
    tabs[name]=rows
out=open(sys.argv[1] if len(sys.argv) > 1 else 'numerics/tables/MannWhitneyTables.inc', 'w')
out.write('// Made by scripts/oracles/mann_whitney_tables.py from the exact null distribution of U:\n// the largest U whose lower-tail probability does not exceed alpha (one-tailed) or alpha/2\n// (two-tailed); -1 where none exists. Row n2 - 1, column n1 - 1.\n')
for name,rows in tabs.items():
    out.write('constexpr double kMannWhitney%s[20][20] = {\n'%name)
    for r in rows: out.write('    {'+', '.join(str(v) for v in r)+'},\n')
    out.write('};\n')
