// Browser tests of the year page, against the devserver.
import { test } from 'node:test';

void test;
