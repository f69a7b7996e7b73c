left Mayor = MC
right Duchess = Cat

[CatLv1]
Duchess: Don't get excited. I was only passing. | 들뜨지 마. 그냥 지나가던 길이야.
Mayor: Welcome all the same! How do you like the town? | 그래도 환영해요! 마을은 어때요?
Duchess: Small. Loud. And there's Pelkin. | 작아. 시끄러워. 펠킨도 있고.
Mayor: You've dropped a gem. | 보석을 떨어뜨리셨어요.
Duchess: I pushed it. It was near an edge. Keep it. | 민 거야. 모서리에 있길래. 가지든가.
Duchess: I shan't be back. What time do you open? | 다신 안 올 거야. 내일 몇 시에 열어?

[CatLv4]
Mayor: Duchess, that's my chair. | 도도 씨, 그거 제 의자인데요.
Duchess: The sun is on it from two until ten past. I fail to see how it's yours. | 두 시부터 십 분간 볕이 들잖아. 이게 어째서 네 거야?
? I'll stand, then. | 그럼 제가 서 있을게요.
? Could we share it? | 같이 앉으면 안 될까요?
Duchess: Do as you like, provided you cast no shadow. | 그림자만 안 지면 마음대로 해.
Mayor: Is that purring? | 지금 골골거리는 거예요?
Duchess: It's your plumbing. Have it seen to. | 배관 소리야. 수리 좀 해.
Duchess: There, the sun's gone. It always moves on. So shall I. | 봐, 볕이 갔네. 볕은 늘 떠나. 나도 갈래.

[CatLv7]
Duchess: I have lived in eleven houses, you know. All very grand. | 난 집을 열한 번 옮겼어. 전부 대저택이었지.
Mayor: Which did you like best? | 어느 집이 제일 좋았어요?
Duchess: The third had a window seat. I'd just got the cushion right when we moved. | 셋째 집 창가 자리. 방석을 겨우 길들였더니 이사 가더라.
Duchess: After that I gave up on cushions. One can't miss a place if one is only passing. | 그 뒤론 방석 안 길들여. 지나가기만 하면 그리울 일도 없거든.
Mayor: You've passed through here ninety times. | 우리 마을은 아흔 번이나 지나가셨어요.
Duchess: It's on the way. | 가는 길목이니까.
Mayor: On the way to where? | 어디 가는 길목인데요?
Duchess: ...What a vulgar question. | ...무례한 질문이네.
Duchess: I'm going to push your pen off the desk now, and we'll say no more about it. | 이제 네 펜을 밀어 떨어뜨릴 거야. 이 얘긴 그걸로 끝.

[CatLv10]
Mayor: Have you a moment? There's something on the terrace. | 잠깐 시간 있어요? 테라스에 보여 줄 게 있어요.
Duchess: I'm extremely busy. Lead on. | 몹시 바쁘지만, 앞장서.
Mayor: I followed the sun round for a week. This corner has it all day long. | 일주일 동안 해를 따라다녔어요. 여긴 온종일 볕이 들어요.
Duchess: Somebody has left a seat in it. | 누가 의자를 놔뒀네.
Mayor: Read the little brass plate. | 거기 놋쇠 이름표를 읽어 보세요.
Duchess: "Reserved for Duchess, who is only passing." | "그냥 지나가던 도도 씨의 자리."
Duchess: And when it gets moved? | 그래서, 언제 치울 건데?
? It's bolted to the ground. | 바닥에 못으로 박아 놨어요.
? Never. I've made it a law. | 안 치워요. 조례로 정했어요.
Duchess: The cushion is all wrong. Lumpy. It will take years to get right. | 방석이 엉망이야. 울퉁불퉁해. 길들이려면 몇 년은 걸리겠어.
Mayor: We could find you another. | 다른 걸로 바꿔 드릴까요?
Duchess: Paws off, if you please. I said it will take years. | 손대지 말아 줘. 몇 년은 걸린다고 했잖아.
Mayor: There goes the plumbing again. | 배관에서 또 소리가 나네요.
Duchess: Don't be absurd. I'm purring. | 무슨 소리야. 내가 골골거리는 거야.
Duchess: Sit down. You may cast a small shadow. | 옆에 앉아. 작은 그림자 정도는 봐줄게.
