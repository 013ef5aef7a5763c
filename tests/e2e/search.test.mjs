// Browser tests of the search page, against the devserver.
import { test } from 'node:test';

void test;
