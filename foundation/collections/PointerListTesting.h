#pragma once
// Tests force the out-of-memory path of VoidPointerStack::Push, which no test could reach
// otherwise: the n-th push of any list from now on (counting from 1) fails as if no memory
// were left, leaving its list unchanged; 0 for none.
void SetVoidPointerStackPushFailureForTesting(int n);
